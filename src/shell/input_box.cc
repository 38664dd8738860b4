#include "shell/input_box.h"

#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/string_table.h"

namespace lexora::shell {

bool InputBox(AppState& app, WindowId /*owner*/, unsigned title_id,
              unsigned prompt_id, const std::optional<std::string>& initial,
              int max_chars, unsigned flags) {
  app.work_buffer.clear();
  if (app.platform.ui == nullptr) return false;

  platform::InputBoxModel box;
  box.hide_text = (flags & kInputHideText) != 0;
  box.dialog_id = box.hide_text ? kHiddenInputBoxDialog : kInputBoxDialog;
  box.caption = std::string(LoadString(title_id).value_or(""));
  box.prompt = std::string(LoadString(prompt_id).value_or(""));
  box.text = initial.value_or("");
  box.max_chars = max_chars;
  box.require_text = (flags & kInputRequireText) != 0;

  app.platform.ui->SetStatusText(box.caption);
  if (!app.platform.ui->RunInputBox(&box)) return false;
  // OK cannot be pressed on an empty entry that must hold text.
  if (box.require_text && box.text.empty()) return false;

  // max_chars limits typing only; the initial text may be longer.
  app.work_buffer = box.text.substr(0, kMaxInputText);
  return true;
}

}  // namespace lexora::shell
