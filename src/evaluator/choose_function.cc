/*
 * Lists the evaluator's functions with their arguments and hands the chosen line to the caller
 * through app.work_buffer. lines_ is filled in FunctionTable() order and shares its indexes, so
 * sorting or filtering lines_ alone would make HelpKeyword name the wrong function.
 */
#include "evaluator/choose_function.h"

#include "evaluator/functions.h"
#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/string_table.h"

namespace lexora::evaluator {
namespace {

// The word that describes an argument of signature letter `letter`.
std::string_view ArgumentWord(char letter) {
  // A letter without a case below keeps this number.
  unsigned number = 736;  // "arg"
  switch (letter) {
    case 'b':
      number = 730;
      break;
    case 'd':
      number = 731;
      break;
    case 'f':
      number = 732;
      break;
    case 'n':
      number = 733;
      break;
    case 's':
      number = 734;
      break;
    case 't':
      number = 735;
      break;
  }
  return shell::LoadString(number).value_or("");
}

}  // namespace

ChooseFunctionModel::ChooseFunctionModel(char list_separator) {
  for (const Function& function : FunctionTable()) {
    std::string line(function.name);
    line += '(';
    for (size_t i = 0; i < function.signature.size(); ++i) {
      if (i > 0) line += list_separator;
      line += ArgumentWord(function.signature[i]);
    }
    line += ')';
    lines_.push_back(std::move(line));
  }
  if (!lines_.empty()) selected_ = 0;
}

void ChooseFunctionModel::Select(int index) {
  // An index outside the list clears the selection instead of keeping the old one; SelectedLine
  // and HelpKeyword test for -1 before indexing.
  selected_ =
      index >= 0 && index < static_cast<int>(lines_.size()) ? index : -1;
  NotifyChanged();
}

std::string ChooseFunctionModel::SelectedLine() const {
  return selected_ < 0 ? std::string() : lines_[selected_];
}

std::string ChooseFunctionModel::HelpKeyword() const {
  if (selected_ < 0) return {};
  return std::string(FunctionTable()[selected_].name) + "()";
}

bool ChooseFunction(shell::AppState& app, shell::WindowId owner) {
  // The view centres the dialog on its owner; the model does not need it.
  (void)owner;
  // Cleared before anything can return, so that a missing ui or a cancelled dialog leaves no text
  // from earlier use of the buffer.
  app.work_buffer.clear();
  if (app.platform.ui == nullptr) return false;
  ChooseFunctionModel model(app.country.list_separator());
  if (!app.platform.ui->RunDialog(model)) return false;
  app.work_buffer = model.SelectedLine();
  return !app.work_buffer.empty();
}

}  // namespace lexora::evaluator
