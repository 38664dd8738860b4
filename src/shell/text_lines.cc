/*
 * Forwards each request to the open function held in the application state, or reports the path in
 * a cannot-open message when none is installed.
 */
#include "shell/text_lines.h"

#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::shell {

std::unique_ptr<TextLines> OpenTextLines(AppState& app,
                                         const std::string& path) {
  if (app.open_text_lines == nullptr) {
    ShowMessage(app, kFrameWindow, kBtnOk, kMsgCannotOpen, {path});
    return nullptr;
  }
  return app.open_text_lines(app, path);
}

}  // namespace lexora::shell
