#ifndef LEXORA_RECORDS_NAME_FORMAT_DIALOG_H_
#define LEXORA_RECORDS_NAME_FORMAT_DIALOG_H_

#include <string>
#include <vector>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The Choose Name Format dialog (4200): the lines of the names list as they
// stand in list box 4201, the line of the current NameFormat selected.
class ChooseNameFormatDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 4200;
  static constexpr int kListBox = 4201;
  static constexpr int kHelpContext = 4200;

  // `loaded` is false when there is no names list; `chosen` is NameFormat.
  ChooseNameFormatDialog(std::vector<std::string> lines, bool loaded,
                         int chosen);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  platform::HelpTopic help_topic() const override { return {kHelpContext, ""}; }
  const char* caption() const { return "Choose Name Format"; }

  const std::vector<std::string>& lines() const { return lines_; }
  // The selected line, -1 for none.
  int selected() const { return selected_; }
  // A number outside the list selects nothing.
  void Select(int line);
  // A double-click selects the line and closes the dialog as OK would;
  // false when there is no line there to choose.
  bool DoubleClick(int line);
  bool ok_enabled() const { return loaded_; }

  // What OK makes of NameFormat.
  int NameFormat() const { return selected_; }

 private:
  std::vector<std::string> lines_;
  bool loaded_;
  int selected_ = -1;
};

// Runs the dialog on app.settings.name_format; OK stores the choice.
void RunChooseNameFormatDialog(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_NAME_FORMAT_DIALOG_H_
