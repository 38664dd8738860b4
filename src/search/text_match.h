#ifndef LEXORA_SEARCH_TEXT_MATCH_H_
#define LEXORA_SEARCH_TEXT_MATCH_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "search/clause.h"

namespace lexora::search {

// The tables a comparison with record text goes by: which bytes are word
// characters and how they fold, as the index has them.
struct TextRules {
  const std::array<bool, 256>& word_chars;
  const std::array<uint8_t, 256>& fold_table;

  bool IsWord(char c) const { return word_chars[static_cast<uint8_t>(c)]; }
  uint8_t Fold(char c) const { return fold_table[static_cast<uint8_t>(c)]; }
};

// Whether `phrase` occurs in `text` at one of its word starts: word
// characters compare folded, and a run of other characters in the phrase
// matches a run of other characters in the text. The last word of the
// phrase may end inside a longer word.
bool ContainsPhrase(const TextRules& rules, std::string_view text,
                    std::string_view phrase);

// ContainsPhrase for one phrase and many texts: the characters that can
// begin a match are looked up in one table made once, so that a text is
// passed over at one lookup a character.
class PhraseFinder {
 public:
  PhraseFinder(const TextRules& rules, std::string_view phrase);
  bool In(std::string_view text) const;

 private:
  const TextRules& rules_;
  std::string_view phrase_;
  std::array<bool, 256> starts_{};  // word characters that fold as its first
  // Whether In may pass over eight bytes at a time that hold no byte above
  // 127 and none that lower-cases (| 0x20) to skip_key_.
  bool skip_eight_ = false;
  uint8_t skip_key_ = 0;
};

// The first place at or after `from` where `word` stands as a whole word,
// or npos.
size_t FindWholeWord(const TextRules& rules, std::string_view text,
                     std::string_view word, size_t from);

// The test of a proximity clause on one field's text. `n` is the number of
// a "[n]" operator; `type_char` is the field's data type letter.
bool ProximityPasses(const TextRules& rules, ValueClass value_class, uint32_t n,
                     uint8_t type_char, std::string_view text,
                     std::string_view word1, std::string_view word2);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_TEXT_MATCH_H_
