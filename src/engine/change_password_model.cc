/*
 * Holds the state of the password dialog and carries it back to a database header. The constructor
 * copies the password and flags out of the header, the setters change only the model and notify
 * its listener, and Ok writes the result back once the entries agree. RunChangePassword ties these
 * together: it leaves the record, runs the dialog and applies Ok to the same header.
 */
#include "engine/change_password_model.h"

#include "engine/database_state.h"
#include "engine/password.h"
#include "shell/app_state.h"

namespace lexora::engine {
namespace {

// text() returns a reference, so its answer for other ids must outlive the call.
const std::string kNoText;

}  // namespace

// The focus is chosen from current_, which is ready by then because it is declared before
// initial_focus_.
ChangePasswordModel::ChangePasswordModel(const TexHeader& header)
    : current_(HeaderPassword(header)),
      verify_when_opening_((header.flags & kHeaderAskPassword) != 0),
      allow_changes_((header.flags & kHeaderChangesAllowed) != 0),
      initial_focus_(current_.empty() ? kNewPassword : kOldPassword) {}

const char* ChangePasswordModel::Label(int control) {
  switch (control) {
    case kOldPassword:
      return "&Old Password:";
    case kNewPassword:
      return "&New Password:";
    case kVerifyPassword:
      return "&Verify New Password:";
    case kVerifyWhenOpening:
      return "Verify &When Opening Database";
    case kAllowChanges:
      return "Allow &Changes To Database";
    default:
      return nullptr;
  }
}

const std::string& ChangePasswordModel::text(int control) const {
  switch (control) {
    case kOldPassword:
      return old_;
    case kNewPassword:
      return new_;
    case kVerifyPassword:
      return verify_;
    default:
      return kNoText;
  }
}

void ChangePasswordModel::SetText(int control, std::string_view text) {
  std::string* box = control == kOldPassword      ? &old_
                     : control == kNewPassword    ? &new_
                     : control == kVerifyPassword ? &verify_
                                                  : nullptr;
  // An unknown id returns before NotifyChanged, so listeners hear only of real boxes.
  if (box == nullptr) return;
  *box = std::string(text.substr(0, kMaxPasswordLength));
  NotifyChanged();
}

bool ChangePasswordModel::checked(int control) const {
  if (control == kVerifyWhenOpening) return verify_when_opening_;
  if (control == kAllowChanges) return allow_changes_;
  return false;
}

void ChangePasswordModel::SetChecked(int control, bool checked) {
  if (control == kVerifyWhenOpening) {
    verify_when_opening_ = checked;
  } else if (control == kAllowChanges) {
    allow_changes_ = checked;
  } else {
    return;
  }
  NotifyChanged();
}

bool ChangePasswordModel::OkEnabled() const {
  return PasswordsMatch(old_, current_) && PasswordsMatch(new_, verify_);
}

bool ChangePasswordModel::Ok(TexHeader& header) const {
  // Tested again here, so the header stays untouched even if a caller skips OkEnabled.
  if (!OkEnabled()) return false;
  uint8_t flags = 0;
  if (verify_when_opening_ || (!new_.empty() && new_[0] == '_')) {
    flags |= kHeaderAskPassword;
  }
  if (allow_changes_) flags |= kHeaderChangesAllowed;
  // Built up from 0, so clearing a check box also clears its bit.
  header.flags = flags;
  SetHeaderPassword(header, new_);
  return true;
}

bool RunChangePassword(shell::AppState& app, DatabaseState& db) {
  if (app.platform.ui == nullptr) return false;
  if (app.leave_record != nullptr && !app.leave_record(app, db)) return false;
  ChangePasswordModel dialog(db.header);
  if (!app.platform.ui->RunDialog(dialog)) return false;
  return dialog.Ok(db.header);
}

}  // namespace lexora::engine
