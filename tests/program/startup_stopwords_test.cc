/*
 * Checks how start-up turns a stopword list on disk into the application's global stopword set.
 * The tests write a list, or leave it out, run start-up on the fixture's real directories, then
 * look at the set and at the messages shown. A list that is missing or too long leaves the set
 * empty, yet start-up still succeeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/key_set.h"
#include "engine/stopwords.h"
#include "program/startup.h"
#include "shell/message_numbers.h"
#include "startup_fixture.h"

namespace lexora::program {
namespace {

// Start-up with a stopword list in the program directory.
class StartupStopwordsTest : public StartupTest {
 protected:
  void WriteList(const std::string& contents) {
    Write("program/stopword.lst", contents);
  }
  bool IsGlobalStopword(const std::string& word) {
    return app_.global_stopwords.Contains(
        engine::KeySetEntry(engine::TermKey{word, 0}, engine::kKindWord));
  }
};

TEST_F(StartupStopwordsTest, ListBecomesTheGlobalSet) {
  // Case and accents are folded on loading: the bytes C9 74 E9 are found below as "ete".
  WriteList("The and\r\nOF \xC9t\xE9\r\n");
  ASSERT_TRUE(program::StartUp(app_, ""));
  EXPECT_EQ(app_.global_stopwords.bucket_count(),
            engine::KeySet::kStopwordBuckets);
  EXPECT_EQ(app_.global_stopwords.key_count(), 4u);
  for (const char* word : {"the", "and", "of", "ete"}) {
    EXPECT_TRUE(IsGlobalStopword(word)) << word;
  }
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(StartupStopwordsTest, MissingListGivesAnEmptySetSilently) {
  ASSERT_TRUE(program::StartUp(app_, ""));
  EXPECT_EQ(app_.global_stopwords.key_count(), 0u);
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(StartupStopwordsTest, ListOverTheLimitIsRefused) {
  // Grows in 5-byte steps and stops at the first size past the limit.
  std::string list;
  while (list.size() <= engine::kMaxStopwordListBytes) list += "word ";
  WriteList(list);
  ASSERT_TRUE(program::StartUp(app_, ""));
  EXPECT_EQ(app_.global_stopwords.key_count(), 0u);
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{shell::kMsgTooBig});
}

TEST_F(StartupStopwordsTest, ListAtTheLimitIsLoaded) {
  std::string list = "kept ";
  // Spaces pad the file to exactly the limit and add no word.
  list.resize(engine::kMaxStopwordListBytes, ' ');
  WriteList(list);
  ASSERT_TRUE(program::StartUp(app_, ""));
  EXPECT_TRUE(IsGlobalStopword("kept"));
  EXPECT_TRUE(MessageIds().empty());
}

}  // namespace
}  // namespace lexora::program
