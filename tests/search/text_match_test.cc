#include "search/text_match.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "records/type_word.h"
#include "shell/fold_table.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

class TextMatchTest : public ::testing::Test {
 protected:
  TextMatchTest() {
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int b = 0; b < 256; ++b) {
      word_chars_[b] = shell::IsNameChar(static_cast<char>(b));
    }
  }
  TextRules rules() const { return TextRules{word_chars_, fold_}; }

  std::array<bool, 256> word_chars_{};
  // This table lets the byte C9 in the phrase rows match a plain e, and capitals match small
  // letters.
  std::array<uint8_t, 256> fold_ = shell::BuiltInFoldTable();
};

TEST_F(TextMatchTest, PhrasesMatchAtWordStartsThroughTheFoldTable) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"The Cat sat", "the cat", true},
      {"the  cat,\r\n sat", "cat sat", true},
      {"the cat-sat", "cat sat", true},
      {"cat satisfied", "cat sat", true},  // the last word may run on
      {"cat sat", "at sat", false},        // not at a word start
      {"concat sat", "cat sat", false},
      {"catsat", "cat sat", false},
      {"\xC9"
       "clair recipes",
       "eclair rec", true},
      {"cat", "cat dog", false},
      {"", "cat", false},
      {"cat dog", "", false},
  };
  for (const auto& [text, phrase, expected] : cases) {
    EXPECT_EQ(ContainsPhrase(rules(), text, phrase), expected)
        << text << " / " << phrase;
  }
}

// The phrase at every place of a longer text, whatever its alignment to
// the eight bytes the finder passes over at a time: begun by either case,
// by an accented letter that folds to its first, by "_" or a digit, or
// inside a word, where it does not match.
TEST_F(TextMatchTest, PhrasesAreFoundAtEveryPlaceOfALongText) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"in the world", "in the world", true},
      {"In The World", "in the world", true},
      {"\xCDn the world", "in the world", true},
      {"\xEDn  the\r\nworlds", "in the world", true},
      {"_x marks", "_x mark", true},
      {"4 men", "4 men", true},
      {"tin the world", "in the world", false},
      {"\xE9in the world", "in the world", false},
      {"in the word", "in the world", false},
  };
  const std::string filler = "Just some words, then: ";
  for (const auto& [found, phrase, expected] : cases) {
    for (size_t at = 0; at <= 17; ++at) {
      std::string text = filler.substr(0, at);
      // A word character before the place would make it no word start.
      if (at > 0 && word_chars_[static_cast<uint8_t>(text.back())]) {
        text.back() = ' ';
      }
      text += found + " and more words after it";
      EXPECT_EQ(ContainsPhrase(rules(), text, phrase), expected)
          << text << " / " << phrase;
    }
  }
}

TEST_F(TextMatchTest, WholeWordsEndAtANonWordCharacter) {
  // The cat in concat (3) does not start a word and the one in cats (7) runs on into an s, so the
  // first whole word is at 12, ended by the full stop.
  EXPECT_EQ(FindWholeWord(rules(), "concat cats cat.", "cat", 0), 12u);
  EXPECT_EQ(FindWholeWord(rules(), "CAT", "cat", 0), 0u);
  // The search starts at byte 1, past the start of the first cat, so it finds the one at 4.
  EXPECT_EQ(FindWholeWord(rules(), "cat cat", "cat", 1), 4u);
  EXPECT_EQ(FindWholeWord(rules(), "cats", "cat", 0), std::string::npos);
}

struct ProximityCase {
  ValueClass test;
  // Only the kWithinWords rows give a number here; the others pass 0.
  uint32_t n;
  uint16_t type;
  std::string text;
  std::string word1, word2;
  bool expected;
};

TEST_F(TextMatchTest, ProximityTestsOnOneField) {
  using enum ValueClass;
  const uint16_t text = records::kTypeText, line = records::kTypeLineOfText,
                 wrapped = records::kTypeWrappedText;
  // The kWithinWords number limits the words between the two: "cat and the dog" has two, so it
  // fails with 1 and passes with 2. Either order will do. The point in 3.5 does not end a
  // sentence. For kNear the field type decides what separates: an empty line in text, nothing
  // shown here in a line field, and a single line break or the byte 0E in wrapped text.
  const std::vector<ProximityCase> cases = {
      {kWithinWords, 1, text, "cat and dog", "cat", "dog", true},
      {kWithinWords, 1, text, "cat dog", "cat", "dog", true},
      {kWithinWords, 1, text, "cat and the dog", "cat", "dog", false},
      {kWithinWords, 2, text, "cat and the dog", "cat", "dog", true},
      {kWithinWords, 1, text, "dog and cat", "cat", "dog", true},
      // The search goes on after the earlier word when a place fails.
      {kWithinWords, 1, text, "cat a b c dog x cat dog", "cat", "dog", true},
      {kSameSentence, 0, text, "Cat. Dog", "cat", "dog", false},
      {kSameSentence, 0, text, "dog 3.5 cat", "cat", "dog", true},
      {kSameSentence, 0, text, "cat! dog", "cat", "dog", false},
      {kSameSentence, 0, text, "cat. dog cat dog", "cat", "dog", true},
      {kSameSentence, 0, text, "cat dog?", "cat", "dog", true},
      {kNear, 0, text, "cat\r\ndog", "cat", "dog", true},
      {kNear, 0, text, "cat\r\n\r\ndog", "cat", "dog", false},
      {kNear, 0, line, "cat\r\n\r\ndog", "cat", "dog", true},
      {kNear, 0, wrapped, "cat\r\ndog", "cat", "dog", false},
      {kNear, 0, wrapped,
       "cat\x0E"
       "dog",
       "cat", "dog", false},
      {kNear, 0, wrapped, "cat and dog", "cat", "dog", true},
      // The same word twice needs two places.
      {kNear, 0, text, "one cat here", "cat", "cat", false},
      {kNear, 0, text, "cat and cat", "cat", "cat", true},
      {kNear, 0, text, "cat only", "cat", "dog", false},
      {kNear, 0, text, "", "cat", "dog", false},
  };
  for (const ProximityCase& c : cases) {
    EXPECT_EQ(
        ProximityPasses(rules(), c.test, c.n, records::TypeCharacter(c.type),
                        c.text, c.word1, c.word2),
        c.expected)
        << c.text << " / " << static_cast<int>(c.test);
  }
}

}  // namespace
}  // namespace lexora::search
