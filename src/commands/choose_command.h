#ifndef LEXORA_COMMANDS_CHOOSE_COMMAND_H_
#define LEXORA_COMMANDS_CHOOSE_COMMAND_H_

#include <string>
#include <vector>

#include "commands/command_table.h"
#include "platform/model.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// The Choose Command dialog: every command that is not hidden, in table
// order, written "Name()". OK (or a double-click) takes the selected line.
class ChooseCommandModel : public platform::DialogModel {
 public:
  static constexpr int kDialog = 5400;
  static constexpr int kList = 5401;

  explicit ChooseCommandModel(const CommandTable& table);
  int dialog_id() const override { return kDialog; }
  std::string dialog_name() const override { return "Choose Command"; }
  // Help opens the entry of the command selected.
  platform::HelpTopic help_topic() const override {
    return {kDialog, SelectedLine()};
  }

  const std::vector<std::string>& lines() const { return lines_; }
  // -1 while nothing is selected.
  int selected() const { return selected_; }
  void Select(int index);
  // The selected line, or empty.
  std::string SelectedLine() const;

 private:
  std::vector<std::string> lines_;
  int selected_ = -1;
};

// Runs the Choose Command dialog. Leaves the chosen line in app.work_buffer
// and returns true; on Cancel, or with nothing selected, leaves it empty.
bool ChooseCommand(shell::AppState& app, shell::WindowId owner);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_CHOOSE_COMMAND_H_
