/*
 * Lists the commands that are not hidden and hands the picked line back through the work buffer,
 * which is cleared first so that no old text stays there when the dialog cannot run or is
 * cancelled.
 */
#include "commands/choose_command.h"

#include "platform/ui.h"
#include "shell/app_state.h"

namespace lexora::commands {

ChooseCommandModel::ChooseCommandModel(const CommandTable& table) {
  for (const CommandRow& row : table.rows()) {
    if ((row.flags & kCommandHidden) == 0) {
      lines_.push_back(std::string(row.name) + "()");
    }
  }
  if (!lines_.empty()) selected_ = 0;
}

void ChooseCommandModel::Select(int index) {
  // An index out of range clears the selection, so selected_ is either -1 or valid for lines_:
  // with three lines, 3 gives -1.
  selected_ =
      index >= 0 && index < static_cast<int>(lines_.size()) ? index : -1;
  NotifyChanged();
}

std::string ChooseCommandModel::SelectedLine() const {
  return selected_ < 0 ? std::string() : lines_[selected_];
}

bool ChooseCommand(shell::AppState& app, shell::WindowId owner) {
  // The view centres the dialog on its owner; the model does not need it.
  (void)owner;
  app.work_buffer.clear();
  if (app.platform.ui == nullptr) return false;
  ChooseCommandModel model(app.interpreter.table);
  if (!app.platform.ui->RunDialog(model)) return false;
  app.work_buffer = model.SelectedLine();
  return !app.work_buffer.empty();
}

}  // namespace lexora::commands
