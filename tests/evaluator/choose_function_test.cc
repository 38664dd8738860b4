/*
 * Checks the function chooser in two parts: the list model alone, then the EditInsertFunction()
 * command that types the chosen line into a field. For the command, the fixture registers the
 * commands and makes its database active in source view, with one calculated field to type into. A
 * dialog handler plays the user: it selects a line and returns true, after which the line is
 * expected in both the field and the work buffer.
 */
#include "evaluator/choose_function.h"

#include <algorithm>
#include <string>

#include "commands/interpreter.h"
#include "evaluator/evaluator_commands.h"
#include "evaluator/evaluator_fixture.h"
#include "platform/headless/headless_ui.h"

namespace lexora::evaluator {
namespace {

TEST(ChooseFunctionModelTest, ListsEveryFunctionWithItsArguments) {
  ChooseFunctionModel model(';');
  const std::vector<std::string>& lines = model.lines();
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines.front(), "Abs(number)");
  EXPECT_EQ(model.selected(), 0);
  auto has = [&lines](const char* line) {
    // Counting, not just finding, makes a line listed twice fail as well.
    return std::count(lines.begin(), lines.end(), line) == 1;
  };
  EXPECT_TRUE(has("AddDays(date;number)"));
  EXPECT_TRUE(has("If(test;string;string)"));
  EXPECT_TRUE(has("IsField(field)"));
  EXPECT_TRUE(has("Hour(time)"));
  EXPECT_TRUE(has("Date()"));
  EXPECT_TRUE(has("Mid(string;number;number)"));

  model.Select(1);
  EXPECT_EQ(model.SelectedLine(), "AddDays(date;number)");
  EXPECT_EQ(model.HelpKeyword(), "AddDays()");
  // The 52 lines are numbered 0 to 51, so 52 is one past the end and clears the selection.
  model.Select(52);
  EXPECT_EQ(model.selected(), -1);
  EXPECT_EQ(model.SelectedLine(), "");
  EXPECT_EQ(model.HelpKeyword(), "");
}

class EditInsertFunctionTest : public EvaluatorTest {
 protected:
  EditInsertFunctionTest() {
    app_.platform.ui = &ui_;
    RegisterEvaluatorCommands(app_.interpreter.table);
    app_.interpreter.table.Seal();
    app_.active_database = &db_;
    db_.state_flags |= engine::kStateSourceView;
    Add("Total", "=", records::kTypeCalculated);
    // An empty selection at 1 puts the caret just after the "=", so the typed text follows it.
    db_.current_record.fields[0].editor->SetSelection(1, 1);
  }

  // Chooses the line `line` when the dialog opens.
  void Choose(const std::string& line) {
    ui_.SetDialogHandler(
        ChooseFunctionModel::kDialog, [line](platform::DialogModel& dialog) {
          auto& model = static_cast<ChooseFunctionModel&>(dialog);
          const auto& lines = model.lines();
          // A line not in the list gives the index lines.size(), which selects nothing.
          auto it = std::find(lines.begin(), lines.end(), line);
          model.Select(static_cast<int>(it - lines.begin()));
          return true;
        });
  }

  std::string Total() const { return db_.current_record.fields[0].ShownText(); }

  platform::HeadlessUi ui_;
};

TEST_F(EditInsertFunctionTest, TypesTheChosenFunctionAtTheCaret) {
  Choose("Left(string,number)");
  ASSERT_TRUE(commands::RunCommandText(app_, "EditInsertFunction()"));
  EXPECT_EQ(Total(), "=Left(string,number)");
  EXPECT_TRUE(db_.current_record.fields[0].editor->modified());
  EXPECT_EQ(app_.work_buffer, "Left(string,number)");

  // Cancel types nothing.
  ui_.SetDialogHandler(ChooseFunctionModel::kDialog, nullptr);
  ASSERT_TRUE(commands::RunCommandText(app_, "EditInsertFunction()"));
  EXPECT_EQ(Total(), "=Left(string,number)");
}

TEST_F(EditInsertFunctionTest, OnlyInSourceViewOfAChangeableRecord) {
  Choose("Abs(number)");
  db_.state_flags &= ~engine::kStateSourceView;
  ASSERT_TRUE(commands::RunCommandText(app_, "EditInsertFunction()"));
  // Source view is back on here, so the read-only flag alone must stop the command. Both runs
  // still return true.
  db_.state_flags |= engine::kStateSourceView | engine::kStateReadOnly;
  ASSERT_TRUE(commands::RunCommandText(app_, "EditInsertFunction()"));
  EXPECT_EQ(Total(), "=");
  EXPECT_EQ(app_.work_buffer, "");
}

}  // namespace
}  // namespace lexora::evaluator
