/*
 * Checks which bytes count as part of a word and how stopword text is cut by those rules. The
 * fixture puts the built-in fold table into an AppState, and its helper parses text into a KeySet
 * and reads it back, so the expected lists hold folded words without duplicates. Extra word
 * characters are state in that same AppState, in force for later parsing until they are removed.
 */
#include "engine/word_chars.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "engine/stopwords.h"
#include "gtest/gtest.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"

namespace lexora::engine {
namespace {

class WordCharsTest : public ::testing::Test {
 protected:
  WordCharsTest() {
    app_.fold_table = shell::BuiltInFoldTable();
    RemoveExtraChars(app_);
  }

  // The words of `text` as ParseStopwords cuts them, in set order.
  std::vector<std::string> Words(std::string_view text) {
    KeySet set(KeySet::kStopwordBuckets);
    ParseStopwords(app_, text, set);
    std::vector<std::string> words;
    set.StartIteration();
    std::string_view entry;
    bool marked = false;
    while (set.Next(&entry, &marked)) {
      TermKey key;
      int kind = -1;
      EXPECT_TRUE(SplitKeySetEntry(entry, &key, &kind));
      EXPECT_EQ(key.field_id, 0);
      EXPECT_EQ(kind, kKindWord);
      words.push_back(key.value);
    }
    // The set's own iteration order is not relied on; sorting gives the tests a fixed order.
    std::sort(words.begin(), words.end());
    return words;
  }

  shell::AppState app_;
};

TEST_F(WordCharsTest, LettersDigitsUnderscoreAndWhatFoldsToThem) {
  for (int c : {int{'a'}, int{'Z'}, int{'0'}, int{'_'}, 0xC9, 0xFF}) {
    EXPECT_TRUE(IsWordChar(app_, static_cast<uint8_t>(c))) << c;
  }
  for (int c : {int{' '}, int{'-'}, int{'\''}, 0x96, 0xA0, 0x80}) {
    EXPECT_FALSE(IsWordChar(app_, static_cast<uint8_t>(c))) << c;
  }
  // The literal is split because c is a hex digit and would be read as part of the escape.
  EXPECT_EQ(Words("\xC9"
                  "clair eclair ECLAIR"),
            std::vector<std::string>{"eclair"});
}

TEST_F(WordCharsTest, ExtraCharactersJoinWordsWhileInstalled) {
  EXPECT_EQ(Words("co-operate"), (std::vector<std::string>{"co", "operate"}));
  InstallExtraChars(app_, "-");
  // The dashes and the soft hyphen fold to the hyphen and join words too.
  EXPECT_EQ(Words("co-operate co\x96operate co\xADoperate"),
            std::vector<std::string>{"co-operate"});
  RemoveExtraChars(app_);
  EXPECT_FALSE(IsWordChar(app_, '-'));
  // Characters not above 32 are passed over; at most seven count.
  EXPECT_EQ(FoldedExtraChars(app_, std::string(" \x01-+", 4)), "-+");
  // Eight characters go in and the eighth, the slash, is dropped.
  EXPECT_EQ(FoldedExtraChars(app_, "!#$%&*+/"), "!#$%&*+");
  // a, _ and 9 are word characters already, so they are left out.
  EXPECT_EQ(StorableExtraChars("a-_9+"), "-+");
}

TEST_F(WordCharsTest, LongRunsContinueAsTheNextStopword) {
  // The first 66 characters make one word and the other 4 the next; the shorter sorts first.
  std::string seventy(70, 'x');
  EXPECT_EQ(Words(seventy),
            (std::vector<std::string>{"xxxx", std::string(66, 'x')}));
}

TEST_F(WordCharsTest, StopwordsMatchEveryFoldedFormAndAnyField) {
  DatabaseState db;
  ParseStopwords(app_, "The\r\nand", db.stopwords);
  for (const char* word : {"the", "and"}) {
    // Parsed entries carry field 0, yet a lookup under field 0x1234 matches.
    EXPECT_TRUE(IsStopword(db, TermKey{word, 0x1234})) << word;
  }
  EXPECT_FALSE(IsStopword(db, TermKey{"then", 0}));
  // "thé" folds to "the": the indexer folds before it asks.
  std::string folded;
  for (char c : std::string("TH\xC9")) folded.push_back(FoldChar(app_, c));
  EXPECT_TRUE(IsStopword(db, TermKey{folded, 0}));
}

}  // namespace
}  // namespace lexora::engine
