/*
 * Runs StartUp over real temporary directories and checks what becomes of stopword.lst: a filled
 * global set, or an empty one with or without a message. The fixture makes work, settings and
 * program directories and points the app at them; WriteList must come before StartUp, which reads
 * the list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/key_set.h"
#include "engine/stopwords.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/startup/startup.h"

namespace lexora::shell {
namespace {

// Start-up with a stopword list in the program directory.
class StartupStopwordsTest : public ::testing::Test {
 protected:
  StartupStopwordsTest() {
    for (const char* dir : {"work", "settings", "program"}) {
      std::filesystem::create_directory(root_.File(dir));
    }
    start_directory_ = std::filesystem::current_path();
    std::filesystem::current_path(root_.File("work"));
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", root_.File("settings")}};
    app_.environment.program_directory = root_.File("program");
  }
  // The body runs before root_ is destroyed, so the process has left the temporary tree by then.
  ~StartupStopwordsTest() override {
    std::filesystem::current_path(start_directory_);
  }

  void WriteList(const std::string& contents) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(platform::WriteWholeFile(
        headless_.files, root_.File("program/stopword.lst"), contents));
  }
  // The word must be given as it is stored, in lower case and without accents.
  bool IsGlobalStopword(const std::string& word) {
    return app_.global_stopwords.Contains(
        engine::KeySetEntry(engine::TermKey{word, 0}, engine::kKindWord));
  }
  std::vector<unsigned> MessageIds() const {
    std::vector<unsigned> ids;
    for (const auto& box : headless_.ui.message_boxes()) {
      ids.push_back(box.message_id);
    }
    return ids;
  }

  platform::TempDir root_;
  platform::HeadlessPlatform headless_;
  AppState app_;
  std::string start_directory_;
};

TEST_F(StartupStopwordsTest, ListBecomesTheGlobalSet) {
  // \xC9 and \xE9 are accented letters that both end up as "e", so the fourth word is stored as
  // "ete".
  WriteList("The and\r\nOF \xC9t\xE9\r\n");
  ASSERT_TRUE(StartUp(app_, ""));
  EXPECT_EQ(app_.global_stopwords.bucket_count(),
            engine::KeySet::kStopwordBuckets);
  EXPECT_EQ(app_.global_stopwords.key_count(), 4u);
  for (const char* word : {"the", "and", "of", "ete"}) {
    EXPECT_TRUE(IsGlobalStopword(word)) << word;
  }
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(StartupStopwordsTest, MissingListGivesAnEmptySetSilently) {
  ASSERT_TRUE(StartUp(app_, ""));
  EXPECT_EQ(app_.global_stopwords.key_count(), 0u);
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(StartupStopwordsTest, ListOverTheLimitIsRefused) {
  std::string list;
  while (list.size() <= engine::kMaxStopwordListBytes) list += "word ";
  WriteList(list);
  ASSERT_TRUE(StartUp(app_, ""));
  // The list is refused whole, not cut at the limit, and start-up still succeeds.
  EXPECT_EQ(app_.global_stopwords.key_count(), 0u);
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{kMsgTooBig});
}

TEST_F(StartupStopwordsTest, ListAtTheLimitIsLoaded) {
  std::string list = "kept ";
  // Padding with blanks brings the size to exactly the limit without adding a word.
  list.resize(engine::kMaxStopwordListBytes, ' ');
  WriteList(list);
  ASSERT_TRUE(StartUp(app_, ""));
  EXPECT_TRUE(IsGlobalStopword("kept"));
  EXPECT_TRUE(MessageIds().empty());
}

}  // namespace
}  // namespace lexora::shell
