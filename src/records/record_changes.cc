/*
 * Decides whether a record and its current field may be edited, and finds that field for the edit
 * commands. ChangeableActiveField joins the two other functions: the slot from one, the permission
 * from the other.
 */
#include "records/record_changes.h"

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "records/shown_record.h"
#include "shell/app_state.h"

namespace lexora::records {

// The pointer leads into the record's field vector, so inserting or deleting fields can make it
// invalid.
FieldSlot* CurrentFieldSlot(engine::DatabaseState& db) {
  CurrentRecord& record = db.current_record;
  if (!HasCurrentRecord(db) || record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return nullptr;
  }
  return &record.fields[record.current_field];
}

FieldSlot* ChangeableActiveField(shell::AppState& app, int* index) {
  engine::DatabaseState* db = app.active_database;
  FieldSlot* field = db != nullptr ? CurrentFieldSlot(*db) : nullptr;
  // On a refusal *index keeps its old value.
  if (field == nullptr || field->read_only() || !RecordTakesChanges(app, *db)) {
    return nullptr;
  }
  *index = db->current_record.current_field;
  return field;
}

bool RecordTakesChanges(const shell::AppState& app,
                        const engine::DatabaseState& db) {
  return engine::CanChange(app, db) &&
         (db.record_flags & engine::kRecordLockedElsewhere) == 0;
}

}  // namespace lexora::records
