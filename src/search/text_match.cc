#include "search/text_match.h"

#include <bit>

#include "platform/byte_order.h"
#include "records/type_word.h"

namespace lexora::search {
namespace {

bool IsWordStart(const TextRules& rules, std::string_view text, size_t i) {
  return i < text.size() && rules.IsWord(text[i]) &&
         (i == 0 || !rules.IsWord(text[i - 1]));
}

// Walks text and phrase with separate cursors because runs of other characters may differ in
// length: "tax, law" matches "tax - law". A phrase that ends in such a run needs at least one such
// character in the text too.
bool PhraseAt(const TextRules& rules, std::string_view text, size_t i,
              std::string_view phrase) {
  size_t j = 0;
  while (j < phrase.size()) {
    if (rules.IsWord(phrase[j])) {
      if (i >= text.size() || !rules.IsWord(text[i]) ||
          rules.Fold(text[i]) != rules.Fold(phrase[j])) {
        return false;
      }
      ++i;
      ++j;
      continue;
    }
    while (j < phrase.size() && !rules.IsWord(phrase[j])) ++j;
    if (i >= text.size() || rules.IsWord(text[i])) return false;
    while (i < text.size() && !rules.IsWord(text[i])) ++i;
  }
  return true;
}

size_t WordEnd(const TextRules& rules, std::string_view text, size_t i) {
  while (i < text.size() && rules.IsWord(text[i])) ++i;
  return i;
}

size_t CountWords(const TextRules& rules, std::string_view text) {
  size_t words = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsWordStart(rules, text, i)) ++words;
  }
  return words;
}

// The span runs from the start of the earlier word up to, but not including, the start of the
// later one, so it holds the first word and not the second.
bool SpanPasses(const TextRules& rules, ValueClass value_class, uint32_t n,
                uint8_t type_char, std::string_view span) {
  switch (value_class) {
    case ValueClass::kNear:
      if (type_char == records::TypeCharacter(records::kTypeLineOfText)) {
        return true;
      }
      // Two line breaks in a row separate paragraphs in this type; a single one may stand between
      // the words.
      if (type_char == records::TypeCharacter(records::kTypeText)) {
        return span.find("\r\n\r\n") == std::string_view::npos;
      }
      return span.find_first_of("\r\x0E") == std::string_view::npos;
    case ValueClass::kSameSentence:
      for (size_t i = 0; i < span.size(); ++i) {
        char c = span[i];
        // A mark inside a word, as in "3.5", does not end a sentence, so the character after it is
        // checked.
        if ((c == '.' || c == '!' || c == '?') &&
            (i + 1 >= span.size() || !rules.IsWord(span[i + 1]))) {
          return false;
        }
      }
      return true;
    case ValueClass::kWithinWords:
      // The span counts the first word as well, hence the 1. With n = 2, "red big old car" gives
      // the span "red big old ", whose 3 words just pass.
      return CountWords(rules, span) <= size_t{n} + 1;
    default:
      return false;
  }
}

}  // namespace

bool ContainsPhrase(const TextRules& rules, std::string_view text,
                    std::string_view phrase) {
  return PhraseFinder(rules, phrase).In(text);
}

PhraseFinder::PhraseFinder(const TextRules& rules, std::string_view phrase)
    : rules_(rules), phrase_(phrase) {
  // A phrase that begins with no word character matches at no word start.
  if (phrase.empty() || !rules.IsWord(phrase[0])) return;
  for (int c = 0; c < 256; ++c) {
    char ch = static_cast<char>(c);
    starts_[c] = rules.IsWord(ch) && rules.Fold(ch) == rules.Fold(phrase[0]);
  }
  // The fold tables put a letter's cases together and fold other bytes
  // below 128 to themselves; then every byte that can begin a match is
  // either one of a letter's two cases or above 127.
  skip_eight_ = true;
  for (int c = 0; c < 128; ++c) {
    if (!starts_[c]) continue;
    uint8_t key = static_cast<uint8_t>(c | 0x20);
    if (skip_key_ == 0) skip_key_ = key;
    if (key != skip_key_) skip_eight_ = false;
  }
}

bool PhraseFinder::In(std::string_view text) const {
  // The tables in locals: the text's bytes could otherwise alias them, and
  // the loop would load them again at every character.
  const bool* starts = starts_.data();
  const bool* word = rules_.word_chars.data();
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const size_t n = text.size();
  auto matches_at = [&](size_t i) {
    return starts[bytes[i]] && (i == 0 || !word[bytes[i - 1]]) &&
           PhraseAt(rules_, text, i, phrase_);
  };
  size_t i = 0;
  if (skip_eight_) {
    // Eight bytes at a time, those that hold no byte that can begin a
    // match are passed over: no byte whose lower-cased form is the key's,
    // none above 127.
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighs = 0x8080808080808080;
    const uint64_t key = kOnes * skip_key_;
    while (i + 8 <= n) {
      // Byte k of the text is byte k of x, counted from the low end.
      uint64_t x = platform::Get32Le(bytes + i) |
                   uint64_t{platform::Get32Le(bytes + i + 4)} << 32;
      uint64_t y = (x | (kOnes * 0x20)) ^ key;
      // The top bit of each byte that may begin a match (and of a few
      // above such a byte, which the table then turns down).
      for (uint64_t flags = (((y - kOnes) & ~y) | x) & kHighs; flags != 0;
           flags &= flags - 1) {
        if (matches_at(i + std::countr_zero(flags) / 8)) return true;
      }
      i += 8;
    }
  }
  for (; i < n; ++i) {
    if (matches_at(i)) return true;
  }
  return false;
}

size_t FindWholeWord(const TextRules& rules, std::string_view text,
                     std::string_view word, size_t from) {
  if (word.empty()) return std::string_view::npos;
  for (size_t i = from; i < text.size(); ++i) {
    // The length check keeps text[i + k] below from reading past the end.
    if (!IsWordStart(rules, text, i) || text.size() - i < word.size()) continue;
    size_t k = 0;
    while (k < word.size() && rules.Fold(text[i + k]) == rules.Fold(word[k])) {
      ++k;
    }
    if (k == word.size() &&
        (i + k == text.size() || !rules.IsWord(text[i + k]))) {
      return i;
    }
  }
  return std::string_view::npos;
}

bool ProximityPasses(const TextRules& rules, ValueClass value_class, uint32_t n,
                     uint8_t type_char, std::string_view text,
                     std::string_view word1, std::string_view word2) {
  constexpr size_t npos = std::string_view::npos;
  size_t from = 0;
  while (from < text.size()) {
    size_t at1 = FindWholeWord(rules, text, word1, from);
    size_t at2 = FindWholeWord(rules, text, word2, from);
    // The search position only moves forward, so once either word is gone no later pair can exist.
    if (at1 == npos || at2 == npos) return false;
    // Two words that fold alike are found at the same place; the second must then come from a
    // later occurrence.
    if (at1 == at2) {
      at2 = FindWholeWord(rules, text, word2, WordEnd(rules, text, at1));
      if (at2 == npos) return false;
    }
    size_t a = at1 < at2 ? at1 : at2;
    size_t b = at1 < at2 ? at2 : at1;
    if (SpanPasses(rules, value_class, n, type_char, text.substr(a, b - a))) {
      return true;
    }
    // Only the earlier word is passed over, so the later one can still pair with a nearer partner.
    // For "tax" and "law" in one sentence, "tax. tax law" fails on the first "tax" and passes on
    // the second.
    from = WordEnd(rules, text, a);
  }
  return false;
}

}  // namespace lexora::search
