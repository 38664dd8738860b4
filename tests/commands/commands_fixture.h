#ifndef LEXORA_TESTS_COMMANDS_COMMANDS_FIXTURE_H_
#define LEXORA_TESTS_COMMANDS_COMMANDS_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_table.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"

namespace lexora::testing {

// The commands each test sees: the control commands and a few stand-ins for
// commands of other subsystems, whose handlers write what they were given
// to Calls() as "Name<arg1><arg2>".
void RegisterTestCommands(commands::CommandTable& table);
std::vector<std::string>& Calls();
// The calls joined with one space.
std::string CallText();

// The lines of the log window, each without the time it starts with (the
// settable clock keeps the time still).
std::vector<std::string> LogWindowLines(const shell::AppState& app,
                                        const std::string& time);

class CommandsTest : public ::testing::Test {
 protected:
  CommandsTest();
  ~CommandsTest() override;

  // Runs `text` with the interpreter; the calls it made are in CallText().
  bool Run(const std::string& text);
  // The lines logged so far, without their time.
  std::vector<std::string> LoggedLines();
  // The numbers of the message boxes shown so far.
  std::vector<unsigned> MessageIds() const;
  // A file in the test's own temporary directory.
  std::string WriteFile(const std::string& name, const std::string& contents);

  platform::HeadlessPlatform headless;
  platform::HeadlessUi& ui = headless.ui;
  shell::AppState app;
  std::string directory;

 private:
  std::string start_directory_;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_COMMANDS_COMMANDS_FIXTURE_H_
