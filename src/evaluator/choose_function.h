#ifndef LEXORA_EVALUATOR_CHOOSE_FUNCTION_H_
#define LEXORA_EVALUATOR_CHOOSE_FUNCTION_H_

#include <string>
#include <vector>

#include "platform/model.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::evaluator {

// The Choose Function dialog: every function of the evaluator in name
// order, written with the descriptions of its arguments, "AddDays(date,
// number)" with the list separator and no space between them. OK (or a
// double-click) takes the selected line.
class ChooseFunctionModel : public platform::DialogModel {
 public:
  static constexpr int kDialog = 5300;
  static constexpr int kList = 5301;

  // `list_separator` stands between two arguments' descriptions.
  explicit ChooseFunctionModel(char list_separator);
  int dialog_id() const override { return kDialog; }
  std::string dialog_name() const override { return "Choose Function"; }
  platform::HelpTopic help_topic() const override {
    return {kDialog, HelpKeyword()};
  }

  const std::vector<std::string>& lines() const { return lines_; }
  // -1 while nothing is selected.
  int selected() const { return selected_; }
  void Select(int index);
  // The selected line, or empty.
  std::string SelectedLine() const;
  // What Help looks up: the selected function's name followed by "()";
  // empty while nothing is selected.
  std::string HelpKeyword() const;

 private:
  std::vector<std::string> lines_;
  int selected_ = -1;
};

// Runs the Choose Function dialog. Leaves the chosen line in
// app.work_buffer and returns true; on Cancel, or with nothing selected,
// leaves it empty.
bool ChooseFunction(shell::AppState& app, shell::WindowId owner);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_CHOOSE_FUNCTION_H_
