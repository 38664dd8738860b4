#ifndef LEXORA_TESTS_SHELL_SETTINGS_FAKES_H_
#define LEXORA_TESTS_SHELL_SETTINGS_FAKES_H_

// A process state on files held in memory, and readers of its log, for
// the settings tests.

#include <string>
#include <vector>

#include "platform/headless/headless_ui.h"
#include "platform/headless/memory_files.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/run_flags.h"

namespace lexora::settings_test {

// What the log window of `app` shows, one entry per line without the time
// in front.
inline std::vector<std::string> LogLines(const shell::AppState& app) {
  std::vector<std::string> lines;
  if (app.log.window == nullptr) return lines;
  const std::string& text = app.log.window->text();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    size_t space = line.find(' ');
    lines.push_back(space == std::string::npos ? line : line.substr(space + 1));
    start = end + 2;
  }
  return lines;
}

// The codes of the extended messages logged, in order.
inline std::vector<unsigned> LoggedExtended(const shell::AppState& app) {
  std::vector<unsigned> codes;
  const std::string prefix = "Extended Message ";
  for (const std::string& line : LogLines(app)) {
    size_t at = line.find(prefix);
    if (at != std::string::npos) {
      codes.push_back(
          static_cast<unsigned>(std::stoul(line.substr(at + prefix.size()))));
    }
  }
  return codes;
}

// Logs to the log window from now on, with nothing logged yet.
inline void StartLogWindow(shell::AppState& app) {
  app.run_flags |= shell::kRunLogWindow;
  shell::OpenLog(app);
  app.log.window->Clear();
}

// An AppState on files in memory (current directory /cwd) and a headless
// Ui, with its settings directory at /cfg.
struct TestApp {
  platform::MemoryFiles files;
  platform::HeadlessUi ui;
  shell::AppState app;

  TestApp() {
    files.SetCurrentDirectory("/cwd");
    app.platform.files = &files;
    app.platform.ui = &ui;
    app.settings_directory = "/cfg";
    StartLogWindow(app);
  }

  std::vector<unsigned> LoggedExtended() const {
    return settings_test::LoggedExtended(app);
  }
  std::vector<std::string> LogLines() const {
    return settings_test::LogLines(app);
  }

  // The numbers of the messages shown, in order.
  std::vector<unsigned> MessageIds() const { return ui.message_ids(); }
};

}  // namespace lexora::settings_test

#endif  // LEXORA_TESTS_SHELL_SETTINGS_FAKES_H_
