/*
 * Tests the dialog that lists the commands as "Name()" and the function that runs it and leaves
 * the chosen line in the work buffer. The first test reads the model's lines directly. The second
 * sets dialog handlers that act as the user, so the choice goes from the handler through the model
 * to app.work_buffer.
 */
#include "commands/choose_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "commands_fixture.h"
#include "shell/text.h"

namespace lexora::testing {
namespace {

using commands::ChooseCommandModel;

TEST_F(CommandsTest, ChooseCommandListsVisibleCommandsInTableOrder) {
  ChooseCommandModel model(app.interpreter.table);
  const std::vector<std::string>& lines = model.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Ask()");
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(),
                             [](const std::string& a, const std::string& b) {
                               return shell::CompareNoCase(a, b) < 0;
                             }));
  // These rows are registered with kCommandHidden, so they can be run by name but are not offered.
  for (const char* hidden : {"FileExit$()", "SetTitle()", "UserCommand()"}) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), hidden), 0) << hidden;
  }
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "IfStatus()"), 1);
}

TEST_F(CommandsTest, ChooseCommandLeavesTheChoiceInTheWorkBuffer) {
  ui.SetDialogHandler(
      ChooseCommandModel::kDialog, [](platform::DialogModel& dialog) {
        auto& model = static_cast<ChooseCommandModel&>(dialog);
        auto it =
            std::find(model.lines().begin(), model.lines().end(), "Repeat()");
        model.Select(static_cast<int>(it - model.lines().begin()));
        return true;
      });
  EXPECT_TRUE(commands::ChooseCommand(app, shell::kFrameWindow));
  EXPECT_EQ(app.work_buffer, "Repeat()");

  // The buffer still holds "Repeat()" from the step above, so this also shows that a run without a
  // choice empties it.
  ui.SetDialogHandler(ChooseCommandModel::kDialog, nullptr);
  EXPECT_FALSE(commands::ChooseCommand(app, shell::kFrameWindow));
  EXPECT_EQ(app.work_buffer, "");

  // Accepting the dialog with nothing selected (-1) counts as no choice.
  ui.SetDialogHandler(ChooseCommandModel::kDialog,
                      [](platform::DialogModel& dialog) {
                        static_cast<ChooseCommandModel&>(dialog).Select(-1);
                        return true;
                      });
  EXPECT_FALSE(commands::ChooseCommand(app, shell::kFrameWindow));
  EXPECT_EQ(app.work_buffer, "");
}

}  // namespace
}  // namespace lexora::testing
