#ifndef LEXORA_TESTS_PROGRAM_DATABASE_WINDOWS_FIXTURE_H_
#define LEXORA_TESTS_PROGRAM_DATABASE_WINDOWS_FIXTURE_H_

// Database windows on real databases in a temporary directory, with the
// whole command table and the log going to the log window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"

namespace lexora::testing {

class DatabaseWindowsTest : public ::testing::Test {
 protected:
  DatabaseWindowsTest();
  ~DatabaseWindowsTest() override;

  bool Run(const std::string& text);
  // A path in the test's directory.
  std::string Path(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& contents);
  std::string ReadFile(const std::string& name);
  bool Exists(const std::string& name);
  // Creates a database through FileNew and closes its window again.
  void MakeDatabase(const std::string& name);

  // The numbers of the message boxes shown so far.
  std::vector<unsigned> MessageIds() const;
  // The log lines so far, without their times.
  std::vector<std::string> LoggedLines();
  bool Logged(const std::string& line);

  // Whether the database of the window titled `name` has its files open.
  bool FilesOpen(const std::string& name);

  platform::HeadlessPlatform headless;
  platform::HeadlessUi& ui = headless.ui;
  shell::AppState app;
  std::string directory;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_PROGRAM_DATABASE_WINDOWS_FIXTURE_H_
