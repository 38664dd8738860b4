/*
 * Names the current record, either straight through SetRecordName or from a dialog model that
 * holds the edits until Ok checks and applies them.
 */
#include "records/record_name.h"

#include "engine/database_state.h"
#include "records/create_record.h"
#include "records/names.h"
#include "records/neologize.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/text.h"

namespace lexora::records {

void SetRecordName(shell::AppState& app, engine::DatabaseState& db,
                   std::string_view name) {
  CurrentRecord& record = db.current_record;
  // Copied before the overwrite, because the kin are renamed from the old name after the record
  // has taken the new one.
  std::string old_name = record.record_name;
  record.record_name = name.empty() ? std::string() : NormaliseName(name);
  db.record_flags |= engine::kRecordModified;
  bool has_kin = !record.parents.empty() || !record.children.empty();
  // The names are compared after normalising, so a spelling that normalises to the old name leaves
  // the kin alone. The hook may be unset, and is then skipped.
  if (has_kin && old_name != record.record_name &&
      app.rename_in_kin != nullptr) {
    app.rename_in_kin(app, db, old_name);
  }
}

RecordNameModel::RecordNameModel(shell::AppState& app,
                                 engine::DatabaseState& db)
    : app_(app),
      db_(db),
      name_(db.current_record.record_name.substr(0, kMaxNameLength)),
      autoneologize_((app.settings.record_flags & kRecordAutoneologize) != 0) {}

void RecordNameModel::SetName(std::string_view name) {
  name_ = std::string(name.substr(0, kMaxNameLength));
  NotifyChanged();
}

void RecordNameModel::SetAutoneologize(bool on) {
  autoneologize_ = on;
  NotifyChanged();
}

void RecordNameModel::Neologize() { SetName(records::Neologize(app_, db_)); }

bool RecordNameModel::Ok() {
  std::string name(shell::TrimWhiteSpace(name_));
  if (!name.empty() && !IsLegalName(name)) {
    shell::ShowMessage(app_, db_.window, shell::kBtnOk, shell::kMsgIllegalName,
                       {name});
    return false;
  }
  // The setting is stored after the name check, so a refused OK leaves it unchanged.
  if (autoneologize_) {
    app_.settings.record_flags |= kRecordAutoneologize;
  } else {
    app_.settings.record_flags &= ~kRecordAutoneologize;
  }
  SetRecordName(app_, db_, name);
  return true;
}

void RunRecordNameDialog(shell::AppState& app, engine::DatabaseState& db) {
  RecordNameModel model(app, db);
  // The same model is used for each round, so a refused name is still there to be corrected.
  while (app.platform.ui->RunDialog(model)) {
    if (model.Ok()) return;
  }
}

}  // namespace lexora::records
