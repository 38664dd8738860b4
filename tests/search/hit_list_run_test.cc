#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "records/current_record.h"
#include "shell/app_state.h"
#include "shell/buttons.h"

namespace lexora::search {
namespace {

// A started program on a database of four records, each one word.
class HitListRunTest : public ::testing::Test {
 protected:
  HitListRunTest() {
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")}};
    EXPECT_TRUE(program::StartUp(app_, ""));
    std::string text = "FileNew(\"" + dir_.File("run.tex") + "\")";
    for (const char* word : {"one", "two", "three", "four"}) {
      text += " RecordCreate(Default) Insert(" + std::string(word) + ") Save()";
    }
    EXPECT_TRUE(Run(text + " FindAllRecords() Prev(1)"));
  }
  ~HitListRunTest() override { program::ShutDown(app_); }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  engine::DatabaseState& db() { return *app_.active_database; }
  // The number of records holding `word`, and the first one's text.
  std::pair<size_t, std::string> Found(const std::string& word) {
    app_.messages.reply_value = shell::kBtnNo;  // no hits: no list
    EXPECT_TRUE(Run("Find(" + word + ")"));
    if (db().hit_list.empty()) return {0, ""};
    return {db().hit_list.count(), db().current_record.fields[0].ShownText()};
  }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
};

TEST_F(HitListRunTest, RunsFromTheCurrentRecordToTheEndAndShowsTheFirst) {
  ASSERT_TRUE(Run("Next()"));  // on "two"
  app_.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("HitListCommand(\"Insert('done ')\")"));
  EXPECT_EQ(headless_.ui.message_ids().back(), 455u);
  EXPECT_EQ(db().hit_list.position, 0u);
  EXPECT_EQ(db().current_record.fields[0].ShownText(), "one");
  // Each record the run covered was saved and indexed.
  EXPECT_EQ(Found("done"), (std::pair<size_t, std::string>{3, "done two"}));
  EXPECT_EQ(Found("one").first, 1u);  // the first record was not run on
}

TEST_F(HitListRunTest, AnswersOtherThanYesAndFailingTextsRunNoFurther) {
  app_.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(Run("HitListCommand(\"Insert(x)\")"));
  EXPECT_EQ(db().current_record.fields[0].ShownText(), "one");
  // A text that fails says so once, not once for every record.
  app_.messages.reply_value = shell::kBtnYes;
  size_t before = headless_.ui.message_ids().size();
  Run("HitListCommand(\"NoSuchCommand()\")");
  EXPECT_EQ(headless_.ui.message_ids().size(), before + 2);  // 455 and 719
  EXPECT_EQ(db().hit_list.position, 0u);
}

TEST_F(HitListRunTest, EscapeStopsTheRun) {
  app_.messages.reply_value = shell::kBtnYes;
  headless_.ui.set_escape_pending(true);
  ASSERT_TRUE(Run("HitListCommand(\"Insert(x)\")"));
  headless_.ui.set_escape_pending(false);
  EXPECT_EQ(Found("xone").first, 0u);
}

}  // namespace
}  // namespace lexora::search
