/*
 * Gives searches the fields of a record without disturbing the one on display. Read counts, clears
 * and caps, while ReadFields supplies the fields; StoredRecordReader borrows db.current_record for
 * the load and then puts the old contents back.
 */
#include "search/record_reader.h"

#include <utility>

#include "engine/database_state.h"
#include "engine/record_file.h"
#include "shell/app_state.h"

namespace lexora::search {

bool RecordReader::Read(shell::AppState& app, engine::DatabaseState& db,
                        uint32_t record, std::vector<FieldText>* fields) {
  // Counted before the attempt, so failed reads count too.
  ++reads_;
  fields->clear();
  if (!ReadFields(app, db, record, fields)) {
    // Drops fields gathered before the failure.
    fields->clear();
    return false;
  }
  // Holds the limit even for a ReadFields that does not stop by itself.
  if (fields->size() > kMaxScannedFields) fields->resize(kMaxScannedFields);
  return true;
}

bool StoredRecordReader::ReadFields(shell::AppState& app,
                                    engine::DatabaseState& db, uint32_t record,
                                    std::vector<FieldText>* fields) {
  // Loading decodes into the current record: the one on display is put
  // aside meanwhile, edits included.
  engine::CurrentRecord shown = std::move(db.current_record);
  uint16_t record_flags = db.record_flags;
  db.current_record = engine::CurrentRecord();
  bool ok = engine::LoadRecord(app, db, record);
  if (ok) {
    for (const records::FieldSlot& slot : db.current_record.fields) {
      if (fields->size() == kMaxScannedFields) break;
      fields->push_back(FieldText{slot.id(), slot.type(), slot.StoredText()});
    }
  }
  // Restored whether or not the load succeeded, so an early return must not be placed above this.
  db.current_record = std::move(shown);
  db.record_flags = record_flags;
  return ok;
}

}  // namespace lexora::search
