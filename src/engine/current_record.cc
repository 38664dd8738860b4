#include "engine/current_record.h"

#include "engine/database_state.h"
#include "records/definitions.h"
#include "records/record_body.h"

namespace lexora::engine {

bool DecodeCurrentRecord(shell::AppState& app, DatabaseState& db) {
  if ((db.state_flags & kStateRawRecords) != 0) return true;
  return records::LoadRecordBody(
      app, db, records::ActiveDefinitions(app, nullptr), db.foreign());
}

void ClearCurrentRecord(DatabaseState& db) {
  db.current_record = CurrentRecord{};
  db.record_flags = 0;
}

}  // namespace lexora::engine
