#ifndef LEXORA_ENGINE_CHANGE_PASSWORD_MODEL_H_
#define LEXORA_ENGINE_CHANGE_PASSWORD_MODEL_H_

#include <string>
#include <string_view>

#include "engine/tex_header.h"
#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// The Change Password dialog (1200): the old password, the new one twice,
// and the two header flags the password governs. Every edit box holds at
// most 11 characters, typed characters hidden.
class ChangePasswordModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 1200;
  static constexpr int kHelpContext = 1200;
  static constexpr int kOldPassword = 1201;
  static constexpr int kNewPassword = 1202;
  static constexpr int kVerifyPassword = 1203;
  static constexpr int kVerifyWhenOpening = 1204;
  static constexpr int kAllowChanges = 1205;

  explicit ChangePasswordModel(const TexHeader& header);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return Caption(); }
  platform::HelpTopic help_topic() const override { return {kHelpContext, ""}; }
  static const char* Caption() { return "Change Password"; }
  // The label of a control, or nullptr for another id.
  static const char* Label(int control);

  // What the status bar shows while the dialog is open: its title, as for
  // every dialog. The current password is never shown, whatever keys are
  // held.
  std::string status_text() const { return Caption(); }

  // The old password box, or the new one when there is no password yet.
  int initial_focus() const { return initial_focus_; }

  // The three edit boxes; other ids read empty and ignore changes. A text
  // longer than 11 characters is cut as the edit box would.
  const std::string& text(int control) const;
  void SetText(int control, std::string_view text);
  bool checked(int control) const;
  void SetChecked(int control, bool checked);

  // While the old password is the current one and the new one equals its
  // verification, both without regard to case.
  bool OkEnabled() const;

  // Stores the new password and the flags in `header`: bit 0 when Verify
  // When Opening is checked or the new password begins with "_", bit 1 when
  // Allow Changes is checked. An empty new password removes it. False, with
  // nothing changed, while OK is disabled.
  bool Ok(TexHeader& header) const;

 private:
  std::string current_;
  std::string old_;
  std::string new_;
  std::string verify_;
  bool verify_when_opening_ = false;
  bool allow_changes_ = false;
  int initial_focus_ = kOldPassword;
};

// FilePassword: leaves the current record first (through app.leave_record
// when installed; refused when that fails), then runs the dialog on the
// database's header. OK changes the header in memory; it reaches the disk
// when the database is closed. False when nothing was changed.
bool RunChangePassword(shell::AppState& app, DatabaseState& db);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_CHANGE_PASSWORD_MODEL_H_
