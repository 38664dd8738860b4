#include "engine/current_record.h"

#include "engine/database_state.h"

namespace lexora::engine {

bool DecodeCurrentRecord(shell::AppState&, DatabaseState&) { return true; }

void ClearCurrentRecord(DatabaseState& db) {
  db.current_record = CurrentRecord{};
  db.record_flags = 0;
}

}  // namespace lexora::engine
