#ifndef LEXORA_TESTS_SHELL_FAKE_MESSAGES_APP_H_
#define LEXORA_TESTS_SHELL_FAKE_MESSAGES_APP_H_

#include "fake_messages_platform.h"
#include "platform/headless/memory_files.h"
#include "shell/app_state.h"

namespace lexora::shell::message_doubles {

// A process state wired to the doubles and to files held in memory, with
// the log file in /cfg.
struct FakeApp {
  FakeUi ui;
  FakeClock clock;
  platform::MemoryFiles files;
  AppState app;

  FakeApp() {
    app.platform.ui = &ui;
    app.platform.clock = &clock;
    app.platform.files = &files;
    app.settings_directory = "/cfg";
    app.log.file_path = "/cfg/qlexlog.txt";
    clock.now = {1994, 1, 2, 14, 5, 0, 0};
  }

  std::string log_file() const {
    return files.Contents(app.log.file_path).value_or("");
  }
};

}  // namespace lexora::shell::message_doubles

#endif  // LEXORA_TESTS_SHELL_FAKE_MESSAGES_APP_H_
