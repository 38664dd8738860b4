#include "cli/serve.h"

#include "cli/interrupt.h"
#include "commands/interpreter.h"
#include "platform/ipc.h"
#include "shell/app_state.h"

namespace lexora::cli {
namespace {

// How often the loop looks for Ctrl-C while nothing arrives.
constexpr int kWaitMilliseconds = 200;

}  // namespace

void ServeUntilEnded(shell::AppState& app) {
  platform::Ipc* ipc = app.platform.ipc;
  if (ipc == nullptr) return;
  while (!app.quit_requested && !TakeInterrupt()) {
    // Each execute's commands run before the next conversation is taken,
    // so that a request after an execute sees what it did.
    if (!ipc->DispatchOne() && !ipc->Wait(kWaitMilliseconds)) break;
    commands::RunPostedCommands(app);
  }
}

}  // namespace lexora::cli
