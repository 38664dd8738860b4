/*
 * Finds records by name through the record-name index and edits a single record outside the normal
 * hit list. KinRecords gives the record numbers, and ChangeRecord takes one such number and runs
 * the usual show, save and leave steps on it.
 */
#include "records/kin_find.h"

#include <algorithm>
#include <utility>

#include "engine/database_state.h"
#include "engine/indexed_term.h"
#include "engine/offset_table.h"
#include "engine/shared_locks.h"
#include "engine/term_key.h"
#include "records/current_record.h"
#include "records/leave_record.h"
#include "records/record_terms.h"
#include "records/shown_record.h"
#include "shell/app_state.h"
#include "shell/buttons.h"

namespace lexora::records {

std::vector<uint32_t> KinRecords(shell::AppState& app,
                                 engine::DatabaseState& db,
                                 const std::vector<std::string>& names) {
  std::vector<uint32_t> found;
  if (names.empty()) return found;
  // Without the lock the result is empty, which callers cannot tell from names that have no
  // record.
  if (engine::LockIndex(app, db, /*read_only=*/true) != shell::kBtnYes) {
    return found;
  }
  for (const std::string& name : names) {
    std::string value = NameTermValue(app, name);
    if (value.empty()) continue;
    std::vector<uint32_t> records;
    engine::TermKey key{value, 0};
    // A name whose term cannot be read is passed over, and the others are still looked up. No path
    // leaves the loop early, so the unlock below always follows.
    if (!engine::ReadTermRecords(app, db.term_index, db.occurrences,
                                 engine::kKindRecordName, key, &records)) {
      continue;
    }
    for (uint32_t number : records) {
      if (engine::RecordOffset(db.offsets, number) < 0) continue;
      if (std::find(found.begin(), found.end(), number) != found.end()) {
        continue;
      }
      found.push_back(number);
    }
  }
  engine::UnlockIndex(app, db, /*read_only=*/true);
  return found;
}

bool ChangeRecord(shell::AppState& app, engine::DatabaseState& db,
                  uint32_t number,
                  const std::function<void(CurrentRecord&)>& change) {
  engine::HitListState& hits = db.hit_list;
  // The user's hit list is set aside and replaced by one holding just `number`, so position 0 is
  // the record to show.
  std::vector<uint32_t> list = std::move(hits.list);
  uint32_t position = hits.position;
  uint16_t flags = hits.flags;
  hits.list = {number};
  hits.position = 0;
  hits.flags = 0;
  ShowCurrentRecord(app, db);
  bool changed = false;
  if (HasCurrentRecord(db) &&
      (db.record_flags & engine::kRecordLockedElsewhere) == 0) {
    change(db.current_record);
    db.record_flags |= engine::kRecordModified;
    changed = SaveCurrentRecord(app, db, /*validate=*/false);
  }
  // The record is left while the one-record list is still in place, also when nothing was changed.
  // Only then do the user's list, position and flags return, so this order must stay.
  LeaveRecord(app, db, /*validate=*/false);
  hits.list = std::move(list);
  hits.position = position;
  hits.flags = flags;
  return changed;
}

}  // namespace lexora::records
