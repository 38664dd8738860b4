/*
 * Holds the state and actions of the kin dialogs, apart from how they are drawn. Setters store a
 * choice and call NotifyChanged, and Ok carries the choices out through the link functions or into
 * the current record. The link dialog is modeless and owned by app.kin_link_dialog, which allows
 * one at a time: ShowKinLinkDialog creates it, AcceptKinLinkDialog runs it and CloseKinLinkDialog
 * destroys it.
 */
#include "records/kin_dialogs.h"

#include <memory>
#include <utility>

#include "engine/database_state.h"
#include "records/kin_links.h"
#include "records/names.h"
#include "records/neologize.h"
#include "records/shown_record.h"
#include "shell/app_state.h"

namespace lexora::records {

// Proposes a freshly made name as the common name, so that the box starts out filled. The database
// is held by reference, and AcceptKinLinkDialog compares its address with the active one before Ok
// uses it.
KinLinkModel::KinLinkModel(shell::AppState& app, engine::DatabaseState& db,
                           KinOrigin origin, KinSide side)
    : app_(app),
      db_(db),
      origin_(std::move(origin)),
      side_(side),
      common_name_(Neologize(app, db)) {}

const char* KinLinkModel::caption() const {
  return side_ == KinSide::kChild ? "Adopt Child Record(s)"
                                  : "Imprint Parent Record(s)";
}

const char* KinLinkModel::prompt() const {
  return side_ == KinSide::kChild
             ? "This dialog will remain visible while you find the record(s) "
               "to become children of the current record."
             : "This dialog will remain visible while you find the record(s) "
               "to become parent(s) of the current record.";
}

// The ampersand marks the access key. The four option labels use C, A, U and M on either side, so
// new wording must keep them distinct.
const char* KinLinkModel::current_record_label() const {
  return side_ == KinSide::kChild ? "Adopt the &Current Record"
                                  : "Imprint the &Current Record";
}

const char* KinLinkModel::hit_list_label() const {
  return side_ == KinSide::kChild ? "Adopt &All the Hit List Records"
                                  : "Imprint &All the Hit List Records";
}

const char* KinLinkModel::unique_names_label() const {
  return side_ == KinSide::kChild ? "Give &Unique Names to Nameless Children"
                                  : "Give &Unique Names to Nameless Parents";
}

const char* KinLinkModel::common_name_label() const {
  return side_ == KinSide::kChild ? "Give a Co&mmon Name to Nameless Children"
                                  : "Give a Co&mmon Name to Nameless Parents";
}

// naming_enabled() and common_name_enabled() derive from this flag, so the notice covers them as
// well and has to follow the assignment.
void KinLinkModel::SetAllHitList(bool all) {
  all_hit_list_ = all;
  NotifyChanged();
}

void KinLinkModel::SetUniqueNames(bool unique) {
  unique_names_ = unique;
  NotifyChanged();
}

void KinLinkModel::SetCommonName(std::string_view name) {
  // Longer text is cut to kMaxNameLength and shorter or empty text is kept whole. Whether it is a
  // legal name is checked only when the hit list is linked.
  common_name_ = std::string(name.substr(0, kMaxNameLength));
  NotifyChanged();
}

bool KinLinkModel::Ok() {
  // The naming choices go along only with the hit list; a nameless current record gets its name
  // from EnsureRecordName.
  if (all_hit_list_) {
    return LinkHitList(app_, db_, origin_, side_, unique_names_, common_name_);
  }
  return LinkCurrentRecord(app_, db_, origin_, side_);
}

// Works on copies of the lists, so a cancelled dialog leaves the record untouched.
ModifyKinModel::ModifyKinModel(engine::DatabaseState& db)
    : db_(db),
      parents_(db.current_record.parents),
      children_(db.current_record.children) {}

void ModifyKinModel::SetParents(std::string_view text) {
  parents_ = std::string(text);
  NotifyChanged();
}

void ModifyKinModel::SetChildren(std::string_view text) {
  children_ = std::string(text);
  NotifyChanged();
}

bool ModifyKinModel::ok_enabled() const {
  return !db_.read_only() && HasCurrentRecord(db_);
}

bool ModifyKinModel::Ok() {
  // Checked again here because the command calls Ok directly when it has arguments, with no dialog
  // to disable the button.
  if (!ok_enabled()) return false;
  db_.current_record.parents = parents_;
  db_.current_record.children = children_;
  db_.record_flags |= engine::kRecordModified;
  return true;
}

// With three names 0 to 2 are accepted, while 3 or -1 gives -1. The sign is tested before the
// cast, which would turn a negative index into a huge one.
void KinChooseModel::Select(int index) {
  selected_ =
      index >= 0 && static_cast<size_t>(index) < names_.size() ? index : -1;
  NotifyChanged();
}

KinLinkModel* OpenKinLinkDialog(shell::AppState& app) {
  // The cast relies on ShowKinLinkDialog storing nothing but a KinLinkModel in this pointer. Null
  // stays null.
  return static_cast<KinLinkModel*>(app.kin_link_dialog.get());
}

void ShowKinLinkDialog(shell::AppState& app, engine::DatabaseState& db,
                       KinOrigin origin, KinSide side) {
  platform::Ui* ui = app.platform.ui;
  // The origin and side of the second request are dropped; the open dialog keeps its own.
  if (app.kin_link_dialog != nullptr) {
    if (ui != nullptr) {
      ui->Beep(platform::Beep::kDefault);
      ui->OpenModeless(*app.kin_link_dialog);
    }
    return;
  }
  app.kin_link_dialog =
      std::make_unique<KinLinkModel>(app, db, std::move(origin), side);
  if (ui != nullptr) ui->OpenModeless(*app.kin_link_dialog);
}

bool AcceptKinLinkDialog(shell::AppState& app) {
  KinLinkModel* model = OpenKinLinkDialog(app);
  if (model == nullptr) return false;
  // The dialog links within the database it was opened on; once another
  // window is active (or that one has closed) it only goes away.
  if (app.active_database != &model->database()) {
    CloseKinLinkDialog(app);
    return false;
  }
  bool linked = model->Ok();
  // Only a common name that is not a name keeps the dialog open for another
  // try; anything else ends it.
  bool retry = !linked && model->all_hit_list() && !model->unique_names() &&
               !IsLegalName(model->common_name());
  // Closing destroys the model, so retry has to be worked out before. A refusal for another
  // reason, such as the current record being the origin itself, closes the dialog too.
  if (!retry) CloseKinLinkDialog(app);
  return linked;
}

void CloseKinLinkDialog(shell::AppState& app) {
  if (app.kin_link_dialog == nullptr) return;
  // The pointer is emptied before the window closes, so a nested call finds no dialog and returns,
  // while the model lives until the end of this function.
  std::unique_ptr<platform::DialogModel> model = std::move(app.kin_link_dialog);
  if (app.platform.ui != nullptr) app.platform.ui->CloseModeless(*model);
}

}  // namespace lexora::records
