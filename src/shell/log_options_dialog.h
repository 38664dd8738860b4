#ifndef LEXORA_SHELL_LOG_OPTIONS_DIALOG_H_
#define LEXORA_SHELL_LOG_OPTIONS_DIALOG_H_

#include <array>
#include <cstdint>

#include "platform/model.h"
#include "shell/log.h"

namespace lexora::shell {

struct AppState;

// The Log Options dialog (6100): one check box per log category, 6101
// "Commands" to 6110 "Log File" in the order of the category bits.
class LogOptionsDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 6100;
  static constexpr int kFirstCheckBox = 6101;
  static constexpr int kLastCheckBox = kFirstCheckBox + kLogCategoryCount - 1;
  static constexpr int kHelpContext = 6100;

  explicit LogOptionsDialog(uint32_t log_flags);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  platform::HelpTopic help_topic() const override { return {kHelpContext, ""}; }
  const char* caption() const { return "Log Options"; }
  // The label of check box `control`, or nullptr for another control.
  static const char* Label(int control);

  // Controls outside 6101..6110 read as unchecked and ignore changes.
  bool checked(int control) const;
  void SetChecked(int control, bool checked);

  // What OK makes of LogFlags: only the bits that have a check box.
  uint32_t LogFlags() const;

 private:
  std::array<bool, kLogCategoryCount> checked_{};
};

// Runs the dialog on app.settings.log_flags; OK stores what it shows.
void RunLogOptionsDialog(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_LOG_OPTIONS_DIALOG_H_
