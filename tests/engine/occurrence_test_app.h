#ifndef LEXORA_TESTS_ENGINE_OCCURRENCE_TEST_APP_H_
#define LEXORA_TESTS_ENGINE_OCCURRENCE_TEST_APP_H_

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"

namespace lexora::testing {

// An AppState on the headless platform that logs to the log window, where
// the tests read which extended messages were logged.
struct EngineTestApp {
  EngineTestApp() {
    app.platform = headless.platform();
    app.run_flags |= shell::kRunLogWindow;
    app.log.window = std::make_unique<shell::LogWindowModel>();
  }

  // The codes of the extended messages logged since the last call.
  std::vector<unsigned> TakeExtended() {
    std::vector<unsigned> codes;
    const std::string& text = app.log.window->text();
    const std::string marker = "Extended Message ";
    for (size_t at = text.find(marker, log_taken_); at != std::string::npos;
         at = text.find(marker, at + 1)) {
      codes.push_back(std::stoul(text.substr(at + marker.size(), 4)));
    }
    log_taken_ = text.size();
    return codes;
  }
  // The numbers of the message boxes shown since the last call.
  std::vector<unsigned> TakeMessages() {
    std::vector<unsigned> ids = headless.ui.message_ids(boxes_taken_);
    boxes_taken_ += ids.size();
    return ids;
  }

  platform::HeadlessPlatform headless;
  shell::AppState app;

 private:
  size_t log_taken_ = 0;
  size_t boxes_taken_ = 0;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_ENGINE_OCCURRENCE_TEST_APP_H_
