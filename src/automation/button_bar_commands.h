#ifndef LEXORA_AUTOMATION_BUTTON_BAR_COMMANDS_H_
#define LEXORA_AUTOMATION_BUTTON_BAR_COMMANDS_H_

#include <optional>
#include <string>

#include "platform/model.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::commands {
class CommandTable;
}

namespace lexora::automation {

// ViewFlags: the button bars are shown.
inline constexpr uint32_t kViewButtonBars = 0x1;

// Pointing at a slot of a bar: the mouse belongs to the bar of `owner`
// (the frame, or a database window) and its pointer is the pointing one,
// until the left button is let go over the bar, which picks the slot
// there, or Escape ends it without one.
class BarPointingModel : public platform::DialogModel {
 public:
  // The bar's child number.
  static constexpr int kDialogId = 2500;

  explicit BarPointingModel(shell::WindowId owner) : owner_(owner) {}

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Point at a Button"; }

  shell::WindowId owner() const { return owner_; }
  // The left button let go at x on the bar; true when that picked a slot.
  bool ReleasedAt(int x);
  const std::optional<int>& slot() const { return slot_; }

 private:
  shell::WindowId owner_;
  std::optional<int> slot_;
};

// ModifyButton([slot]) and ViewModifyButton: with button bars shown, the
// Modify Button dialog for a slot (0 to 25) of the active bar, given or
// pointed at.
void ModifyButtonCommand(shell::AppState& app);

void RegisterButtonBarCommands(commands::CommandTable& table);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_BUTTON_BAR_COMMANDS_H_
