#include "shell/pump.h"

#include "shell/app_state.h"

namespace lexora::shell {

namespace {

// Enough to keep up with any client, few enough that a flood of them
// cannot hold the operation up.
constexpr int kMaxConversationsPerPump = 64;

}  // namespace

void PumpMessages(AppState& app) {
  if (app.platform.ui != nullptr) app.platform.ui->PumpMessages();
  // Other programs are answered while an operation runs: they hear that
  // the program is busy, and executes wait for the next turn.
  if (app.platform.ipc != nullptr && app.dde.handler != nullptr) {
    for (int i = 0; i < kMaxConversationsPerPump; ++i) {
      if (!app.platform.ipc->DispatchOne()) break;
    }
  }
}

bool EscapePending(AppState& app) {
  return app.platform.ui != nullptr && app.platform.ui->EscapePending();
}

}  // namespace lexora::shell
