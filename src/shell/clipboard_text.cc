/*
 * Reads the clipboard through the platform layer and reduces each kind of failure to an empty
 * string.
 */
#include "shell/clipboard_text.h"

#include "shell/app_state.h"

namespace lexora::shell {

std::string ClipboardText(AppState& app) {
  std::string text;
  if (app.platform.clipboard == nullptr ||
      app.platform.clipboard->GetText(&text) !=
          platform::ClipboardStatus::kOk) {
    return {};
  }
  return text;
}

}  // namespace lexora::shell
