/*
 * Keeps a database's hit list, its position and the record on display in step. The position is an
 * index into the list, so adding or dropping a number also moves it. Neither of those loads a
 * record: it takes a later ShowCurrentRecord to bring the one at the new position on display.
 */
#include "records/shown_record.h"

#include <algorithm>

#include "engine/database_state.h"
#include "engine/record_file.h"
#include "engine/shared_locks.h"
#include "records/record_index.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::records {

bool HasCurrentRecord(const engine::DatabaseState& db) {
  return !db.current_record.fields.empty() ||
         !db.current_record.record_type.empty();
}

std::optional<uint32_t> CurrentRecordNumber(const engine::DatabaseState& db) {
  const engine::HitListState& hits = db.hit_list;
  // Also covers the empty list, whose position 0 is not below its count.
  if (hits.position >= hits.count()) return std::nullopt;
  return hits.list[hits.position];
}

void ShowCurrentRecord(shell::AppState& app, engine::DatabaseState& db) {
  if (app.show_record != nullptr) {
    app.show_record(app, db);
    return;
  }
  std::optional<uint32_t> number = CurrentRecordNumber(db);
  if (!number) return;
  if (!engine::LoadRecord(app, db, *number)) return;
  // A refused lock does not undo the load: the record stays current, flagged as locked elsewhere.
  if (!engine::LockRecord(app, db, *number)) {
    db.record_flags |= engine::kRecordLockedElsewhere;
  }
  if (!db.read_only()) BuildOldKeys(app, db);
  db.current_record.current_field = 0;
}

void AddToHitList(engine::DatabaseState& db, uint32_t number) {
  engine::HitListState& hits = db.hit_list;
  // A list in record-number order is searched by halves, so it stays in
  // order; a sorted one takes the record at its end.
  auto at = hits.sorted()
                ? hits.list.end()
                : std::lower_bound(hits.list.begin(), hits.list.end(), number);
  // In a list in number order, a number already present is not inserted twice; the position moves
  // onto it.
  if (at == hits.list.end() || *at != number) at = hits.list.insert(at, number);
  hits.position = static_cast<uint32_t>(at - hits.list.begin());
}

void DropFromHitList(engine::DatabaseState& db, uint32_t number) {
  engine::HitListState& hits = db.hit_list;
  auto marked = std::find(hits.marked.begin(), hits.marked.end(), number);
  if (marked != hits.marked.end()) hits.marked.erase(marked);
  auto it = std::find(hits.list.begin(), hits.list.end(), number);
  if (it == hits.list.end()) return;
  uint32_t index = static_cast<uint32_t>(it - hits.list.begin());
  hits.list.erase(it);
  // Removing an earlier entry shifts the current one down: with {3, 5, 9} at position 2, dropping
  // 3 gives position 1, still record 9.
  if (index < hits.position) --hits.position;
  // Dropping 9 there instead leaves position 2 past the end, so it falls back to 1, record 5.
  if (hits.position >= hits.list.size()) {
    hits.position =
        hits.list.empty() ? 0 : static_cast<uint32_t>(hits.list.size() - 1);
  }
}

bool IsFixedField(const engine::DatabaseState& db, int index) {
  const std::vector<FieldSlot>& fields = db.current_record.fields;
  // An index outside the record, such as -1, counts as fixed, so the lookup below stays in range.
  if (index < 0 || static_cast<size_t>(index) >= fields.size()) return true;
  const FieldSlot& slot = fields[index];
  return slot.detached.has_value() || slot.read_only() ||
         TypeCharacter(slot.type()) == TypeCharacter(kTypeGraphic);
}

}  // namespace lexora::records
