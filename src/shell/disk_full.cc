/*
 * Asks whether to retry a write that met a full disk, keeping the count of questions in the
 * caller's variable.
 */
#include "shell/disk_full.h"

#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::shell {

bool RetryAfterDiskFull(AppState& app, int* tries) {
  ++*tries;
  bool unattended = app.messages.quiet_level > 0 ||
                    app.platform.ui == nullptr || !app.platform.ui->attended();
  // Calls 1 to 3 still ask; the fourth gives up.
  if (unattended && *tries > kUnattendedDiskFullRetries) {
    CountGivenUpRetry(app);
    return false;
  }
  return ShowMessage(app, kFrameWindow, kRetryCancel, kMsgDiskFull) ==
         kBtnRetry;
}

}  // namespace lexora::shell
