#ifndef LEXORA_TESTS_SHELL_FAKES_H_
#define LEXORA_TESTS_SHELL_FAKES_H_

// An AppState for the start-up file tests: files held in memory, with the
// current directory /work, and the headless Ui.

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_ui.h"
#include "platform/headless/memory_files.h"
#include "shell/app_state.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"
#include "transfer/text_source.h"

namespace lexora::testing {

struct TestApp {
  TestApp() {
    app.platform.ui = &ui;
    app.messages.reply_value = 0x0010;  // OK
    app.platform.files = &files;
    files.SetCurrentDirectory("/work");
    // Log to the window, where tests read what was logged.
    app.run_flags |= shell::kRunLogWindow;
    app.log.window = std::make_unique<shell::LogWindowModel>();
    // Text files are read through the reader that start-up installs.
    transfer::InstallTextSource(app);
  }
  const std::string& LogText() const { return app.log.window->text(); }
  // The numbers of the messages shown since the last call.
  std::vector<unsigned> TakeMessages() {
    std::vector<unsigned> ids = ui.message_ids(messages_taken_);
    messages_taken_ += ids.size();
    return ids;
  }

  platform::HeadlessUi ui;
  platform::MemoryFiles files;
  shell::AppState app;

 private:
  size_t messages_taken_ = 0;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_SHELL_FAKES_H_
