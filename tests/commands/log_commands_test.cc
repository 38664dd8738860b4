/*
 * Calls the log command handlers directly, with the argument placed in the interpreter's first
 * slot, and checks what they leave in the shared application state. The log file and log window
 * are separate bits of run_flags, which decide where later LogLine calls go. LogOptions works on a
 * different word, settings.log_flags, either from its argument or through a dialog that the tests
 * answer by a callback.
 */
#include "commands/log_commands.h"

#include <string>

#include "gtest/gtest.h"
#include "shell/fake_messages_app.h"
#include "shell/log_options_dialog.h"
#include "shell/run_flags.h"

namespace lexora::commands {
namespace {

using shell::message_doubles::FakeApp;

class LogCommandsTest : public ::testing::Test {
 protected:
  // Empties the slots first, so an argument from an earlier call cannot reach this one. Without an
  // argument slot 0 holds nullopt, which differs from an empty string.
  void Run(commands::CommandHandler handler,
           std::optional<std::string> argument = std::nullopt) {
    app_.interpreter.slots = {};
    app_.interpreter.slots[0] = std::move(argument);
    handler(app_);
  }
  // Masks out the other run flags; 0 means that neither file nor window is being logged to.
  uint16_t Destinations() const {
    return app_.run_flags & (shell::kRunLogFile | shell::kRunLogWindow);
  }

  // Must stay declared before app_, which is bound to a part of it: members are initialised in the
  // order of their declaration.
  FakeApp fake_;
  shell::AppState& app_ = fake_.app;
};

TEST(LogCommandRows, FourSortedRowsWithoutMenuOrFlags) {
  commands::CommandTable table;
  RegisterLogCommands(table);
  auto rows = table.rows();
  // Has to stop the test on a wrong count, since the loop below indexes both four-element arrays
  // by row number.
  ASSERT_EQ(rows.size(), 4u);
  const char* names[] = {"LogClear", "LogOff", "LogOn", "LogOptions"};
  commands::CommandHandler handlers[] = {LogClearCommand, LogOffCommand,
                                         LogOnCommand, LogOptionsCommand};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_STREQ(rows[i].name, names[i]);
    EXPECT_EQ(rows[i].menu, commands::kNoMenu);
    EXPECT_EQ(rows[i].flags, 0);
    EXPECT_EQ(rows[i].handler, handlers[i]);
  }
}

TEST_F(LogCommandsTest, LogOnChoosesTheDestinationByItsArgument) {
  struct Case {
    std::optional<std::string> argument;
    uint16_t destination;
  } cases[] = {
      {std::nullopt, shell::kRunLogWindow},
      {"0", shell::kRunLogWindow},
      {"", shell::kRunLogWindow},
      {" ", shell::kRunLogWindow},
      {"1", shell::kRunLogFile},
      {"2", shell::kRunLogFile},
      {"0x10", shell::kRunLogFile},
  };
  // Missing, blank and zero arguments choose the window, other numbers the file. "0x10" shows that
  // hexadecimal is understood: read as decimal it would stop at the 0 and choose the window.
  for (const Case& c : cases) {
    // LogOn adds its destination to those already on, so a bit left from the case before would
    // spoil the comparison.
    app_.run_flags = 0;
    Run(LogOnCommand, c.argument);
    EXPECT_EQ(Destinations(), c.destination) << c.argument.value_or("(none)");
  }
}

TEST_F(LogCommandsTest, LogOnOneEmptiesAnExistingLogFile) {
  // The old contents must be gone: the file starts again with a line that names it and the date,
  // and later lines follow with the time in front.
  fake_.files.AddFile(app_.log.file_path, "old lines\r\n");
  Run(LogOnCommand, "1");
  EXPECT_EQ(fake_.log_file(), "2:05PM '/cfg/qlexlog.txt' created '1/2/94'\r\n");
  shell::LogLine(app_, "next");
  EXPECT_EQ(fake_.log_file(),
            "2:05PM '/cfg/qlexlog.txt' created '1/2/94'\r\n2:05PM next\r\n");
}

TEST_F(LogCommandsTest, LogOnForTheWindowLeavesTheFileBeingWritten) {
  fake_.files.AddFile(app_.log.file_path, "");
  Run(LogOnCommand, "1");
  shell::LogLine(app_, "kept");
  std::string before = fake_.log_file();
  // Adds the window bit beside the file bit. The unchanged file text shows that the file was
  // neither created anew nor given another heading.
  Run(LogOnCommand);
  EXPECT_EQ(Destinations(), shell::kRunLogFile | shell::kRunLogWindow);
  EXPECT_EQ(fake_.log_file(), before);
  ASSERT_NE(app_.log.window, nullptr);
}

TEST_F(LogCommandsTest, LogOnAfterTheWindowWasClosedMakesANewOne) {
  Run(LogOnCommand);
  shell::LogWindowModel* first = app_.log.window.get();
  first->Close();
  // The destinations are looked at after this line has been logged to the closed window; by then
  // the window bit must be off.
  shell::LogLine(app_, "lost");
  EXPECT_EQ(Destinations(), 0);
  Run(LogOnCommand);
  EXPECT_NE(app_.log.window.get(), nullptr);
  EXPECT_TRUE(app_.log.window->is_open());
  EXPECT_EQ(Destinations(), shell::kRunLogWindow);
  // Two windows opened prove that the second is new. Comparing with the first pointer would not,
  // because a new object may get the address of a freed one.
  EXPECT_EQ(fake_.ui.opened.size(), 2u);
}

TEST_F(LogCommandsTest, LogOffStopsBothAndLeavesTheWindowOpen) {
  fake_.files.AddFile(app_.log.file_path, "");
  Run(LogOnCommand, "1");
  Run(LogOnCommand);
  Run(LogOffCommand);
  EXPECT_EQ(Destinations(), 0);
  ASSERT_NE(app_.log.window, nullptr);
  EXPECT_TRUE(app_.log.window->is_open());
  // Keeps the text from before the extra line, so that equality afterwards shows the open window
  // no longer receives lines.
  std::string text = app_.log.window->text();
  shell::LogLine(app_, "unseen");
  EXPECT_EQ(app_.log.window->text(), text);
  EXPECT_TRUE(fake_.ui.closed.empty());
}

TEST_F(LogCommandsTest, LogClearEmptiesTheWindowWhenThereIsOne) {
  Run(LogClearCommand);  // no window: nothing happens
  EXPECT_EQ(app_.log.window, nullptr);
  Run(LogOnCommand);
  shell::LogLine(app_, "some text");
  Run(LogClearCommand);
  EXPECT_EQ(app_.log.window->text(), "");
  // Clearing removes the text but leaves logging to the window on.
  EXPECT_EQ(Destinations(), shell::kRunLogWindow);
}

TEST_F(LogCommandsTest, LogOptionsWithAnArgumentSetsTheFlags) {
  struct Case {
    const char* argument;
    uint32_t flags;
  } cases[] = {{"5", 5},
               {"0x3FF", 0x3FF},
               {"0XfFfFfF7b", 0xFFFFFF7B},
               {"0", 0},
               {" 12", 12}};
  for (const Case& c : cases) {
    // Starts from a value that none of the cases expects, so a command that changed nothing would
    // fail, even for "0".
    app_.settings.log_flags = 0xABCD;
    Run(LogOptionsCommand, c.argument);
    EXPECT_EQ(app_.settings.log_flags, c.flags) << c.argument;
  }
  EXPECT_TRUE(fake_.ui.dialogs_run.empty());
}

TEST_F(LogCommandsTest, LogOptionsDialogStartsFromTheFlags) {
  // 0x10000 belongs to none of the ten boxes, so it shows that Cancel keeps even bits the dialog
  // cannot display.
  app_.settings.log_flags = shell::kLogCommands | shell::kLogMetrics | 0x10000;
  std::vector<bool> seen;
  fake_.ui.on_dialog = [&](platform::DialogModel& model) {
    auto& dialog = dynamic_cast<shell::LogOptionsDialog&>(model);
    // Reads the ten boxes in id order; only the first (6101) and the ninth (6109) start checked.
    // Returning false answers the dialog with Cancel.
    for (int id = 6101; id <= 6110; ++id) seen.push_back(dialog.checked(id));
    return false;
  };
  Run(LogOptionsCommand);
  EXPECT_EQ(fake_.ui.dialogs_run, (std::vector<int>{6100}));
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false, false, false,
                                     false, false, true, false}));
  // Cancel changes nothing.
  EXPECT_EQ(app_.settings.log_flags,
            shell::kLogCommands | shell::kLogMetrics | 0x10000);
}

TEST_F(LogCommandsTest, LogOptionsDialogOkClearsBitsWithoutABox) {
  // The low ten bits are 0x37B. Unchecking 6101 clears bit 0, giving 0x37A, and checking 6103 sets
  // bit 2, giving 0x37E. The bits above the ten boxes are dropped on OK, and id 6099 has no
  // effect.
  app_.settings.log_flags = 0xFFFFFF7B;
  fake_.ui.on_dialog = [&](platform::DialogModel& model) {
    auto& dialog = dynamic_cast<shell::LogOptionsDialog&>(model);
    dialog.SetChecked(6101, false);  // Commands
    dialog.SetChecked(6103, true);   // Import Scanning
    dialog.SetChecked(6099, true);   // not a check box
    return true;
  };
  Run(LogOptionsCommand);
  EXPECT_EQ(app_.settings.log_flags, 0x37Eu);
}

}  // namespace
}  // namespace lexora::commands
