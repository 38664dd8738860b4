/*
 * Checks that a first run makes a sample database under the home directory and opens it, that
 * nothing is made once a database was named or opened before, and that an existing sample is
 * reused. The fixture starts the program on a headless platform, with home and settings inside a
 * temporary directory. The tests then call OpenFirstRunSample on the started state and look at the
 * frame, the database and the disk.
 */
#include "program/first_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "records/definitions.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::program {
namespace {

class FirstRunTest : public ::testing::Test {
 protected:
  FirstRunTest() {
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("settings")},
                                  {"HOME", dir_.File("home")}};
    // The program's resources are the ones the repository ships.
    app_.environment.program_directory = LEXORA_RESOURCE_DIR;
    EXPECT_TRUE(StartUp(app_, ""));
  }
  ~FirstRunTest() override { ShutDown(app_); }

  std::string Sample() const {
    return dir_.File("home") + "/.local/share/lexora/sample.tex";
  }

  // Declaration order matters: app_ uses the other two, so it must come last and be destroyed
  // first.
  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
};

TEST_F(FirstRunTest, MakesTheSampleWithItsOwnTypesAndOpensIt) {
  ASSERT_TRUE(OpenFirstRunSample(app_));
  shell::DatabaseWindow* window = app_.frame.active();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), Sample());
  engine::DatabaseState& db = window->database();
  EXPECT_EQ(db.hit_list.count(), 6u);
  // Its first record is shown.
  EXPECT_FALSE(db.current_record.fields.empty());
  ASSERT_TRUE(db.local_definitions.has_value());
  std::optional<records::FieldDef> author = records::FindFieldDefByName(
      records::ActiveDefinitions(app_, &db), "Author");
  ASSERT_TRUE(author.has_value());
  EXPECT_EQ(author->type, records::kTypeName);
  // A search finds what the sample holds.
  ASSERT_TRUE(commands::RunCommandText(app_, "Find(Author=knuth)"));
  EXPECT_EQ(db.current_record.record_type, "Book");
}

TEST_F(FirstRunTest, OnlyWhenNothingWasNamedOrEverOpened) {
  app_.startup_database = dir_.File("notes.tex");
  EXPECT_FALSE(OpenFirstRunSample(app_));
  // Cleared so that the second refusal can come only from the list of recent files.
  app_.startup_database.clear();
  app_.settings.mru_files[0] = dir_.File("notes.tex");
  EXPECT_FALSE(OpenFirstRunSample(app_));
  // A refusal must leave no file behind, and must open no window either.
  EXPECT_FALSE(std::filesystem::exists(Sample()));
  EXPECT_EQ(app_.frame.window_count(), 0u);
}

TEST_F(FirstRunTest, ASampleMadeBeforeOpensAgainAsItIs) {
  ASSERT_TRUE(OpenFirstRunSample(app_));
  ASSERT_TRUE(commands::RunCommandText(
      app_,
      "RecordCreate(Misc) FieldGoto(Title) Insert(\"mine\") Save() "
      "FileClose()"));
  // A recent file makes OpenFirstRunSample refuse, so the list is emptied to make this look like a
  // first run again.
  app_.settings.mru_files = {};
  ASSERT_TRUE(OpenFirstRunSample(app_));
  ASSERT_NE(app_.frame.active(), nullptr);
  ASSERT_TRUE(commands::RunCommandText(app_, "FindAllRecords()"));
  // The 6 records the sample ships with plus the one saved above; a sample made afresh would give
  // 6.
  EXPECT_EQ(app_.frame.active()->database().hit_list.count(), 7u);
}

}  // namespace
}  // namespace lexora::program
