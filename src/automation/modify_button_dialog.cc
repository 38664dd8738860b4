#include "automation/modify_button_dialog.h"

#include <algorithm>

#include "automation/bar_picture.h"
#include "commands/choose_command.h"
#include "shell/app_state.h"

namespace lexora::automation {

ModifyButtonModel::ModifyButtonModel(shell::AppState& app, ButtonBar& bar,
                                     int slot)
    : app_(app), bar_(bar), slot_(slot), pictures_(OfferedPictures()) {
  if (const std::optional<BarButton>& button = bar_.slots[slot_]) {
    auto it = std::find(pictures_.begin(), pictures_.end(), button->picture);
    if (it != pictures_.end()) {
      selected_ = static_cast<int>(it - pictures_.begin());
    }
    SetCommands(button->command);
    SetDescription(button->description);
  }
}

void ModifyButtonModel::SelectPicture(int index) {
  selected_ =
      index >= 0 && index < static_cast<int>(pictures_.size()) ? index : -1;
  NotifyChanged();
}

int ModifyButtonModel::chosen_picture() const {
  return selected_ >= 0 ? pictures_[selected_] : kDefaultPicture;
}

void ModifyButtonModel::SetCommands(std::string_view text) {
  commands_ = std::string(text.substr(0, kMaxText));
  caret_ = std::min(caret_, commands_.size());
}

void ModifyButtonModel::SetDescription(std::string_view text) {
  description_ = std::string(text.substr(0, kMaxText));
}

void ModifyButtonModel::SetCommandsCaret(size_t caret) {
  caret_ = std::min(caret, commands_.size());
}

bool ModifyButtonModel::ChooseCommand() {
  if (!commands::ChooseCommand(app_, shell::kFrameWindow) ||
      app_.work_buffer.empty()) {
    return false;
  }
  std::string chosen = app_.work_buffer;
  // The Choose Command list writes its names with their parentheses.
  if (!chosen.ends_with("()")) chosen += "()";
  size_t room = kMaxText - std::min(kMaxText, commands_.size());
  if (chosen.size() > room) return false;
  commands_.insert(caret_, chosen);
  caret_ += chosen.size();
  NotifyChanged();
  return true;
}

void ModifyButtonModel::DeleteButton() {
  if (!can_delete()) return;
  bar_.slots[slot_].reset();
  bar_.modified = true;
  deleted_ = true;
}

void ModifyButtonModel::Ok() {
  if (commands_.empty()) return;
  bar_.slots[slot_] = BarButton{chosen_picture(), commands_, description_};
  bar_.modified = true;
}

}  // namespace lexora::automation
