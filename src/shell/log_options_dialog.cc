/*
 * Turns the log category word into an array of check box states and back again.
 * RunLogOptionsDialog fills the model from the settings, lets the platform run it, and writes the
 * word back only when RunDialog returns true.
 */
#include "shell/log_options_dialog.h"

#include "shell/app_state.h"

namespace lexora::shell {
namespace {

// Indexed by bit number: control 6103 gives index 2, "Import Scanning", which is bit 0x004.
constexpr const char* kLabels[kLogCategoryCount] = {
    "Commands", "Input Files", "Import Scanning", "Hit List", "Search Commands",
    "Database", "Messages",    "Record Creation", "Metrics",  "Log File"};

bool IsCheckBox(int control) {
  return control >= LogOptionsDialog::kFirstCheckBox &&
         control <= LogOptionsDialog::kLastCheckBox;
}

}  // namespace

LogOptionsDialog::LogOptionsDialog(uint32_t log_flags) {
  for (int i = 0; i < kLogCategoryCount; ++i) {
    checked_[i] = (log_flags & (1u << i)) != 0;
  }
}

const char* LogOptionsDialog::Label(int control) {
  return IsCheckBox(control) ? kLabels[control - kFirstCheckBox] : nullptr;
}

bool LogOptionsDialog::checked(int control) const {
  return IsCheckBox(control) && checked_[control - kFirstCheckBox];
}

void LogOptionsDialog::SetChecked(int control, bool checked) {
  if (!IsCheckBox(control)) return;
  checked_[control - kFirstCheckBox] = checked;
  NotifyChanged();
}

uint32_t LogOptionsDialog::LogFlags() const {
  uint32_t flags = 0;
  // Rebuilding from zero drops higher bits: 0x401 comes back as 0x001.
  for (int i = 0; i < kLogCategoryCount; ++i) {
    if (checked_[i]) flags |= 1u << i;
  }
  return flags;
}

void RunLogOptionsDialog(AppState& app) {
  // Without a user interface the flags stay as they are.
  if (app.platform.ui == nullptr) return;
  LogOptionsDialog dialog(app.settings.log_flags);
  if (app.platform.ui->RunDialog(dialog)) {
    app.settings.log_flags = dialog.LogFlags();
  }
}

}  // namespace lexora::shell
