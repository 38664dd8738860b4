#ifndef LEXORA_SHELL_MESSAGES_H_
#define LEXORA_SHELL_MESSAGES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui.h"
#include "shell/buttons.h"
#include "shell/format.h"

namespace lexora::shell {

struct AppState;

// Who owns a message box: no window, the frame, a database window or a dialog.
using WindowId = uint32_t;
inline constexpr WindowId kNoWindow = 0;
inline constexpr WindowId kFrameWindow = 1;

// The state of the message facility.
struct MessageState {
  // Above 0, nothing is shown and every question answers reply_value.
  int16_t quiet_level = 0;
  uint16_t reply_value = kBtnCancel;
};

// The longest format string a message box takes; the rest is cut off.
inline constexpr size_t kMaxMessageFormat = 256;

// Shows message `message_id` of the string table with `args` filled in and
// returns the value of the button pressed (or the reply value while quiet).
// A message the table lacks, or one that no window owns, is shown in a
// standard box and answers the reply value. Without a Ui nothing can be
// shown and the answer is kNoAnswer.
uint16_t ShowMessage(AppState& app, WindowId owner, uint16_t buttons,
                     unsigned message_id, FormatArgs args = {});

// Reports message `message_id` with `args` filled in as one line that asks
// nothing (Ui::Report), and logs it as a message box would be. Quiet runs
// report nothing.
void ShowReport(AppState& app, unsigned message_id, FormatArgs args = {});

// Lays out the box for a message whose format string is `format` (its
// placeholders not yet filled) and whose text is `text`. The caption,
// message number, centring and unattended answer are the caller's.
platform::MessageBoxModel LayOutMessageBox(std::string_view format,
                                           std::string text, uint16_t buttons);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_MESSAGES_H_
