#ifndef LEXORA_AUTOMATION_MODIFY_BUTTON_DIALOG_H_
#define LEXORA_AUTOMATION_MODIFY_BUTTON_DIALOG_H_

#include <string>
#include <string_view>
#include <vector>

#include "automation/button_bar.h"
#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::automation {

// The Modify Button dialog (3500) for one slot of a bar: the picture chosen
// from the offered ones, the command text and the description. OK puts a
// button with them in the slot when there is command text; Delete Button
// empties a filled slot at once, and the dialog then closes.
class ModifyButtonModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 3500;
  static constexpr int kHelpContext = 3500;
  // The most either text holds.
  static constexpr size_t kMaxText = 4096;

  ModifyButtonModel(shell::AppState& app, ButtonBar& bar, int slot);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Modify Button"; }

  shell::AppState& app() const { return app_; }
  int slot() const { return slot_; }

  // The picture numbers offered, in order; an index into them is selected,
  // or -1 for none (a filled slot starts with its own picture's).
  const std::vector<int>& pictures() const { return pictures_; }
  int selected_picture() const { return selected_; }
  void SelectPicture(int index);
  // The number a button made now gets: the selected one, else 100.
  int chosen_picture() const;

  const std::string& commands() const { return commands_; }
  void SetCommands(std::string_view text);
  const std::string& description() const { return description_; }
  void SetDescription(std::string_view text);
  // Where the caret of the commands edit is; a chosen command goes there.
  size_t commands_caret() const { return caret_; }
  void SetCommandsCaret(size_t caret);

  // The Choose Command list: the chosen "Name()" goes in at the caret,
  // which moves after it. False when nothing was chosen.
  bool ChooseCommand();

  bool can_delete() const { return bar_.slots[slot_].has_value(); }
  // Empties the slot; the view closes the dialog after it.
  void DeleteButton();
  bool deleted() const { return deleted_; }

  void Ok();

 private:
  shell::AppState& app_;
  ButtonBar& bar_;
  int slot_;
  std::vector<int> pictures_;
  int selected_ = -1;
  std::string commands_;
  std::string description_;
  size_t caret_ = 0;
  bool deleted_ = false;
};

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_MODIFY_BUTTON_DIALOG_H_
