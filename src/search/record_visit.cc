/*
 * Lends a stored record to a callback through db's own current-record slot, then restores that
 * slot.
 */
#include "search/record_visit.h"

#include <utility>

#include "engine/database_state.h"
#include "engine/record_file.h"

namespace lexora::search {

bool VisitRecord(
    shell::AppState& app, engine::DatabaseState& db, uint32_t number,
    const std::function<void(const records::CurrentRecord&)>& use) {
  engine::CurrentRecord shown = std::move(db.current_record);
  // The flags live in db, outside the record, so they are saved separately.
  uint16_t record_flags = db.record_flags;
  db.current_record = engine::CurrentRecord();
  bool ok = engine::LoadRecord(app, db, number);
  if (ok) use(db.current_record);
  // The reference `use` received is good only until here.
  db.current_record = std::move(shown);
  db.record_flags = record_flags;
  return ok;
}

}  // namespace lexora::search
