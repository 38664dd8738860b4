#include "records/clear_record.h"

#include "engine/database_state.h"

namespace lexora::records {

void ClearRecord(engine::DatabaseState& db) {
  CurrentRecord& record = db.current_record;
  while (!record.fields.empty()) record.fields.pop_back();
  record.current_field = 0;
  record.record_type.clear();
  record.record_name.clear();
  // Parents and children lists can be long: give their memory back.
  std::string().swap(record.parents);
  std::string().swap(record.children);
  db.record_flags &= ~engine::kRecordModified;
}

}  // namespace lexora::records
