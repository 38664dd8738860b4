/*
 * Passes record decoding to the hook in app.decode_record, and resets the current record together
 * with its flags.
 */
#include "engine/current_record.h"

#include "engine/database_state.h"
#include "shell/app_state.h"

namespace lexora::engine {

bool DecodeCurrentRecord(shell::AppState& app, DatabaseState& db) {
  if (app.decode_record == nullptr) return true;
  return app.decode_record(app, db);
}

void ClearCurrentRecord(DatabaseState& db) {
  db.current_record = CurrentRecord{};
  db.record_flags = 0;
}

}  // namespace lexora::engine
