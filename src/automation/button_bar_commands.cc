/*
 * Runs the command that changes a button of the active bar. The slot comes from the command's
 * argument or, without one, from a pointing dialog that ends with the slot under the released
 * mouse button. The Modify Button dialog then works on that slot, and its result is put in place
 * only when it was accepted and the button was not deleted.
 */
#include "automation/button_bar_commands.h"

#include "automation/button_bar.h"
#include "automation/button_bars.h"
#include "automation/modify_button_dialog.h"
#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::automation {
namespace {

// Whose bar ActiveButtonBar gives: the window that shows it.
shell::WindowId BarOwner(shell::AppState& app, const ButtonBar& bar) {
  shell::DatabaseWindow* window = shell::ActiveWindow(app);
  // Compared by address: an active window that is minimised does not lend its bar, and then the
  // frame is the owner.
  if (window != nullptr && &window->database().button_bar == &bar) {
    return window->id();
  }
  return shell::kFrameWindow;
}

std::optional<int> PointAtSlot(shell::AppState& app, shell::WindowId owner) {
  if (app.platform.ui == nullptr) return std::nullopt;
  BarPointingModel pointing(owner);
  if (!app.platform.ui->RunDialog(pointing)) return std::nullopt;
  return pointing.slot();
}

constexpr commands::CommandRow kRows[] = {
    {"ModifyButton", 1312, 0, ModifyButtonCommand},
    {"ViewModifyButton", 1312, 0, ModifyButtonCommand},
};

}  // namespace

bool BarPointingModel::ReleasedAt(int x) {
  // The width is 4 + 24 * 26 = 628, so x = 627 still gives slot 25. A release elsewhere also
  // clears a slot picked before.
  slot_ = x < kBarPointingWidth ? BarSlotAt(x) : std::nullopt;
  return slot_.has_value();
}

void ModifyButtonCommand(shell::AppState& app) {
  if ((app.settings.view_flags & kViewButtonBars) == 0) return;
  ButtonBar& bar = ActiveButtonBar(app);
  std::optional<int> slot;
  if (std::optional<std::string> argument = commands::FirstArgument(app)) {
    bool digits = false;
    int32_t number = shell::ParseSigned(*argument, &digits);
    // A wrong argument ends the command; it does not fall back to pointing.
    if (!digits || number < 0 || number >= kBarSlots) return;
    slot = number;
  } else {
    slot = PointAtSlot(app, BarOwner(app, bar));
  }
  // No slot means that pointing was given up. The second test matters when the slot came from an
  // argument, as PointAtSlot has then not looked for the user interface.
  if (!slot || app.platform.ui == nullptr) return;
  ModifyButtonModel dialog(app, bar, *slot);
  if (app.platform.ui->RunDialog(dialog) && !dialog.deleted()) dialog.Ok();
}

void RegisterButtonBarCommands(commands::CommandTable& table) {
  table.Add(kRows);
}

}  // namespace lexora::automation
