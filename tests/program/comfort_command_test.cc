#include "program/comfort_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/database_windows.h"
#include "program/startup.h"
#include "records/definitions.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/word_lists.h"

namespace lexora::program {
namespace {

class ComfortTest : public ::testing::Test {
 protected:
  ComfortTest() {
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")}};
    // The home directory holds the definitions the program writes.
    EXPECT_TRUE(StartUp(app_, "@" + dir_.path()));
  }
  ~ComfortTest() override { ShutDown(app_); }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
  }
  size_t Hits(const std::string& query) {
    EXPECT_TRUE(Run("Find(" + query + ")"));
    return app_.active_database->hit_list.count();
  }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
};

TEST_F(ComfortTest, SavesEverythingAtOnceAndAsksNothing) {
  // Two databases, each with a record typed and not yet saved; the one
  // behind has its files closed.
  ASSERT_TRUE(Run("FileNew(\"" + dir_.File("a.tex") +
                  "\") RecordCreate(Default) Insert(alpha)"));
  ASSERT_TRUE(Run("FileNew(\"" + dir_.File("b.tex") +
                  "\") RecordCreate(Default) Insert(beta)"));
  shell::DatabaseWindow* a = app_.frame.FindByTitle(dir_.File("a.tex"));
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->database().tex_file, nullptr);
  // Changed definitions and a changed synonym list.
  app_.global_definitions.record_types.push_back("Extra Text");
  ASSERT_TRUE(records::DefinitionsChanged(app_.global_definitions));
  app_.word_lists.synonyms =
      shell::WordList{.block = "cat kitten\r\n", .path = dir_.File("s.syn")};
  size_t boxes = headless_.ui.message_boxes().size();

  ASSERT_TRUE(Run("Comfort"));
  EXPECT_EQ(headless_.ui.message_boxes().size(), boxes);
  EXPECT_EQ(app_.active_database->record_flags & engine::kRecordModified, 0);
  EXPECT_EQ(a->database().record_flags & engine::kRecordModified, 0);
  EXPECT_EQ(a->database().tex_file, nullptr);  // closed again
  EXPECT_FALSE(records::DefinitionsChanged(app_.global_definitions));
  EXPECT_TRUE(Exists(app_.definitions_file));
  EXPECT_TRUE(Exists(dir_.File("s.syn")));
  EXPECT_EQ(app_.word_lists.synonyms->checksum,
            shell::WordListChecksum("cat kitten\r\n"));

  // Both records are stored and indexed.
  EXPECT_EQ(Hits("beta"), 1u);
  ASSERT_TRUE(ActivateDatabaseWindow(app_, *a));
  EXPECT_EQ(Hits("alpha"), 1u);
}

TEST_F(ComfortTest, ReadOnlyFilesAreLeftAlone) {
  app_.global_definitions.record_types.push_back("Extra Text");
  app_.global_definitions.read_only = true;
  app_.word_lists.synonyms = shell::WordList{
      .block = "x y\r\n", .path = dir_.File("ro.syn"), .read_only = true};
  ASSERT_TRUE(Run("Comfort"));
  EXPECT_TRUE(records::DefinitionsChanged(app_.global_definitions));
  EXPECT_FALSE(Exists(dir_.File("ro.syn")));
}

}  // namespace
}  // namespace lexora::program
