/*
 * Forwards to the platform's Ui; without one, nothing is pumped and no Escape is pending.
 */
#include "shell/pump.h"

#include "shell/app_state.h"

namespace lexora::shell {

void PumpMessages(AppState& app) {
  if (app.platform.ui != nullptr) app.platform.ui->PumpMessages();
}

bool EscapePending(AppState& app) {
  return app.platform.ui != nullptr && app.platform.ui->EscapePending();
}

}  // namespace lexora::shell
