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
  // How many messages raised were failures (CountsAsError), shown or muted
  // while quiet: the failure is real either way.
  uint32_t errors_raised = 0;
  // The command file whose command is running, as it was named, and the
  // line of that command: a message raised meanwhile names them. Empty
  // outside command files. The command file runner sets and restores them.
  std::string command_file;
  long command_line = 0;
};

// The longest format string a message box takes; the rest is cut off.
inline constexpr size_t kMaxMessageFormat = 256;

// Shows message `message_id` of the string table with `args` filled in and
// returns the value of the button pressed (or the reply value while quiet).
// A message the table lacks, or one that no window owns, is shown in a
// standard box and answers the reply value. Without a Ui nothing can be
// shown and the answer is kNoAnswer.
//
// A failure (CountsAsError) is counted in errors_raised, even while quiet. A
// message about a file operation that failed ends with the system's reason
// for the last call through app.platform.files, so it must be shown right
// after the call that failed. A message raised while a command file runs
// names the file and line in the box's place.
uint16_t ShowMessage(AppState& app, WindowId owner, uint16_t buttons,
                     unsigned message_id, FormatArgs args = {});

// Counts a failure that raises no message of its own: a question that asks
// whether to try again (329, 413), which an unattended run stops asking once
// it has tried enough, so giving up as Cancel would have.
void CountGivenUpRetry(AppState& app);

// Reports message `message_id` with `args` filled in as one line that asks
// nothing (Ui::Report), and logs it as a message box would be. Quiet runs
// report nothing; an error message is counted all the same.
void ShowReport(AppState& app, unsigned message_id, FormatArgs args = {});

// Lays out the box for a message whose format string is `format` (its
// placeholders not yet filled) and whose text is `text`. The caption,
// message number, centring and unattended answer are the caller's.
platform::MessageBoxModel LayOutMessageBox(std::string_view format,
                                           std::string text, uint16_t buttons);

// `text` with the system's reason for error number `error_number` (an errno
// value) put at its end: before a closing full stop, after a colon ("Cannot
// open 'a.tex': No such file or directory."). Unchanged for 0.
std::string WithSystemReason(std::string text, int error_number);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_MESSAGES_H_
