// Stand-ins for the menu state word and the message pump until the shell's
// own code for them is on main. They are weak: once the shell's own
// definitions are linked in, those are used. Without a database window the
// state word has only its clipboard and button-bar bits.

#include "platform/clipboard.h"
#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/pump.h"

namespace lexora::shell {

__attribute__((weak)) uint32_t MenuState(AppState& app) {
  uint32_t state = 0;
  std::string text;
  if (app.platform.clipboard != nullptr &&
      app.platform.clipboard->GetText(&text) ==
          platform::ClipboardStatus::kOk &&
      !text.empty()) {
    state |= kStateClipboardText;
  }
  if (app.settings.view_flags & 0x1) state |= kStateButtonBars;
  return state;
}

__attribute__((weak)) void PumpMessages(AppState& app) {
  if (app.platform.ui != nullptr) app.platform.ui->PumpMessages();
}

__attribute__((weak)) bool EscapePending(AppState& app) {
  return app.platform.ui != nullptr && app.platform.ui->EscapePending();
}

}  // namespace lexora::shell
