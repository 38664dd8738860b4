#include "automation/run_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/command_line_words.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "shell/app_state.h"

namespace lexora::automation {
namespace {

using Words = std::vector<std::string>;

TEST(SplitParameters, WordsAsTheProgramReadsThem) {
  struct Case {
    const char* parameters;
    Words words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"a b\tc", {"a", "b", "c"}},
      {"  lead  trail  ", {"lead", "trail"}},
      {"\"two words\" one", {"two words", "one"}},
      {"in\"side quo\"tes", {"inside quotes"}},
      {"\"\"", {""}},
      {"say \\\"hi\\\"", {"say", "\"hi\""}},
      {"\"open quote runs on", {"open quote runs on"}},
      // Nothing a shell would read is special here.
      {"a;b $(rm -rf x) `id` | > <",
       {"a;b", "$(rm", "-rf", "x)", "`id`", "|", ">", "<"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitParameters(c.parameters), c.words) << c.parameters;
  }
}

// A started program with a database whose record holds a command line.
class RunCommandTest : public ::testing::Test {
 protected:
  RunCommandTest() {
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")}};
    EXPECT_TRUE(program::StartUp(app_, ""));
    EXPECT_TRUE(Run("FileNew(\"" + dir_.File("runs.tex") +
                    "\") RecordCreate(Default) "
                    "Insert(\"see viewer notes.txt now\")"));
  }
  ~RunCommandTest() override { program::ShutDown(app_); }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  editor::FieldEditor& Field() {
    auto& record = app_.active_database->current_record;
    return *record.fields[record.current_field].editor;
  }
  const std::vector<Words>& Started() { return headless_.shell.started(); }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
};

TEST_F(RunCommandTest, TheArgumentIsTheProgramAndItsArguments) {
  ASSERT_TRUE(Run("Run(\"viewer  \\\"my notes.txt\\\" -q\")"));
  ASSERT_EQ(Started().size(), 1u);
  EXPECT_EQ(Started()[0], (Words{"viewer", "my notes.txt", "-q"}));
}

TEST_F(RunCommandTest, WithoutAnArgumentTheSelectionOrTheWordAtTheCaret) {
  // The caret inside "viewer": that word alone.
  Field().SetSelection(6, 6);
  ASSERT_TRUE(Run("Run()"));
  // The selection as it stands, its ends trimmed.
  Field().SetSelection(3, 20);
  ASSERT_TRUE(Run("Run"));
  ASSERT_EQ(Started().size(), 2u);
  EXPECT_EQ(Started()[0], (Words{"viewer"}));
  EXPECT_EQ(Started()[1], (Words{"viewer", "notes.txt"}));
}

TEST_F(RunCommandTest, ASelectionOfTwoHundredCharactersRunsNothing) {
  Field().SelectAll();
  ASSERT_TRUE(Field().ReplaceSelection(std::string(200, 'x')));
  Field().SelectAll();
  ASSERT_TRUE(Run("Run()"));
  Field().SetSelection(0, 199);
  ASSERT_TRUE(Run("Run()"));
  ASSERT_EQ(Started().size(), 1u);
  EXPECT_EQ(Started()[0][0].size(), 199u);
}

// A shell that starts nothing, as a missing program does.
class FailingShell : public platform::RecordingShell {
 public:
  bool StartProgram(const std::string&, const Words&) override { return false; }
};

TEST_F(RunCommandTest, AFailedStartSaysSoWithTheWholeLine) {
  FailingShell failing;
  app_.platform.shell = &failing;
  ASSERT_TRUE(Run("Run(\"nowhere --flag\")"));
  ASSERT_FALSE(headless_.ui.message_boxes().empty());
  EXPECT_EQ(headless_.ui.message_boxes().back().text,
            "Cannot run 'nowhere --flag'.");
  app_.platform.shell = &headless_.shell;
}

}  // namespace
}  // namespace lexora::automation
