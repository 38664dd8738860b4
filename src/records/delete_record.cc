#include "records/delete_record.h"

#include <optional>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/shared_locks.h"
#include "records/clear_record.h"
#include "records/create_record.h"
#include "records/leave_record.h"
#include "records/record_advise.h"
#include "records/record_index.h"
#include "records/shown_record.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/progress.h"
#include "shell/run_flags.h"

namespace lexora::records {

namespace {

bool Shared(const shell::AppState& app) {
  return (app.run_flags & shell::kRunShared) != 0;
}

// A record without a name has no kin here, whatever its parent and child lists hold.
bool HasKin(const CurrentRecord& record) {
  return !record.record_name.empty() &&
         (!record.parents.empty() || !record.children.empty());
}

}  // namespace

bool DeleteShownRecord(shell::AppState& app, engine::DatabaseState& db) {
  if (!HasCurrentRecord(db) || !engine::CanChange(app, db) ||
      engine::IsRecordLocked(db)) {
    return false;
  }
  std::optional<uint32_t> number = CurrentRecordNumber(db);
  if (!number) return false;
  if (HasKin(db.current_record) && app.remove_from_kin != nullptr) {
    app.remove_from_kin(app, db);
  }
  if (!LeaveRecord(app, db, /*validate=*/false)) return false;
  if (engine::LockIndex(app, db, /*read_only=*/false) != shell::kBtnYes) {
    return false;
  }
  bool deleted = false;
  if (engine::LoadRecord(app, db, *number)) {
    BuildOldKeys(app, db);
    UnindexRecord(app, db, *number);
    deleted = engine::DeleteRecord(app, db, *number);
  }
  db.old_keys.Clear();
  ClearRecord(db);
  if (Shared(app)) engine::UnlockIndex(app, db, /*read_only=*/false);
  if (deleted) {
    DropFromHitList(db, *number);
    AdviseRecord(app, db, shell::AdviseItem::kDeleteRecord, *number);
  }
  return deleted;
}

bool DeleteCurrentRecord(shell::AppState& app, engine::DatabaseState& db) {
  bool deleted = DeleteShownRecord(app, db);
  if (!HasCurrentRecord(db)) ShowCurrentRecord(app, db);
  return deleted;
}

void DeleteHitList(shell::AppState& app, engine::DatabaseState& db) {
  uint16_t answer = shell::ShowMessage(app, db.window, shell::kYesNoDefaultNo,
                                       shell::kMsgEraseHitList);
  if (answer != shell::kBtnYes) return;
  if (!LeaveRecord(app, db, /*validate=*/true)) return;
  shell::BeginProgress(app, db.window);
  long done = 0;
  while (!db.hit_list.empty()) {
    if (!shell::StepProgress(app, shell::kTextDeleting, {done + 1})) break;
    db.hit_list.position = 0;
    ShowCurrentRecord(app, db);
    if (!DeleteShownRecord(app, db)) break;
    ++done;
  }
  shell::EndProgress(app);
  db.hit_list.position = 0;
  if (!HasCurrentRecord(db)) ShowCurrentRecord(app, db);
}

bool RestoreDeletedRecord(shell::AppState& app, engine::DatabaseState& db,
                          int index) {
  if (!engine::CanChange(app, db)) return false;
  // Tested before leaving the current record, so a refusal at the limit does not disturb it.
  if (engine::CountRecords(db.offsets) >= kMaxRecordCount) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgMaxRecords);
    return false;
  }
  if (!LeaveRecord(app, db, /*validate=*/true)) return false;
  int64_t number = engine::UndeleteRecord(app, db, index);
  // The previous record has already been left, so one is shown again before giving up.
  if (number < 0) {
    ShowCurrentRecord(app, db);
    return false;
  }
  AddToHitList(db, static_cast<uint32_t>(number));
  ShowCurrentRecord(app, db);
  // Its terms left the index when it was deleted: leaving it indexes them
  // all again.
  db.old_keys.Clear();
  // Set only after ShowCurrentRecord, when the restored record is the current one the flag applies
  // to.
  db.record_flags |= engine::kRecordModified;
  if (HasKin(db.current_record) && app.rename_in_kin != nullptr) {
    app.rename_in_kin(app, db, std::string());
  }
  return true;
}

}  // namespace lexora::records
