// Stand-ins for the menu state word and the message pump until the shell's
// own code for them is on main. They are weak: once the shell's own
// definitions are linked in, those are used.

#include "fake_shell.h"

#include "commands/interpreter.h"
#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/pump.h"

namespace lexora::testing {

FakeShell& FakeShell::Get() {
  static FakeShell shell;
  return shell;
}

}  // namespace lexora::testing

namespace lexora::shell {

__attribute__((weak)) uint32_t MenuState(AppState&) {
  return testing::FakeShell::Get().menu_state;
}

// As the shell's pump promises: input first, then the posted text.
__attribute__((weak)) void PumpMessages(AppState& app) {
  if (app.platform.ui != nullptr) app.platform.ui->PumpMessages();
  commands::RunPostedCommands(app);
}

__attribute__((weak)) bool EscapePending(AppState& app) {
  return app.platform.ui != nullptr && app.platform.ui->EscapePending();
}

}  // namespace lexora::shell
