#ifndef LEXORA_TESTS_PROGRAM_STARTUP_FIXTURE_H_
#define LEXORA_TESTS_PROGRAM_STARTUP_FIXTURE_H_

// A whole start-up and shutdown on real files: a current directory, a
// settings directory and a program directory of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "shell/app_state.h"

namespace lexora::program {

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    for (const char* dir : {"work", "settings", "program"}) {
      std::filesystem::create_directory(root_.File(dir));
    }
    start_directory_ = std::filesystem::current_path();
    std::filesystem::current_path(root_.File("work"));
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", Path("settings")}};
    app_.environment.program_directory = Path("program");
  }
  ~StartupTest() override { std::filesystem::current_path(start_directory_); }

  // A path under the test's root: "work/...", "settings/...",
  // "program/...".
  std::string Path(const std::string& name) const { return root_.File(name); }
  void Write(const std::string& name, const std::string& contents) {
    ASSERT_TRUE(
        platform::WriteWholeFile(headless_.files, Path(name), contents));
  }
  std::string Read(const std::string& name) {
    std::string contents;
    platform::ReadWholeFile(headless_.files, Path(name), &contents);
    return contents;
  }
  std::vector<unsigned> MessageIds() const {
    return headless_.ui.message_ids();
  }

  platform::TempDir root_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
  std::string start_directory_;
};

}  // namespace lexora::program

#endif  // LEXORA_TESTS_PROGRAM_STARTUP_FIXTURE_H_
