/*
 * Gives searches the field texts of a record, optionally narrowed to one field or one value kind.
 * The public Read wraps the virtual steps with counting, clearing and a size limit, so derived
 * readers supply only the access. The stored reader has two routes: a direct scan of the record
 * body, and a full load through the database's current record when the scan does not apply.
 */
#include "search/record_reader.h"

#include <algorithm>
#include <utility>

#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/read_record_block.h"
#include "engine/record_file.h"
#include "records/record_body.h"
#include "records/record_body_scan.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::search {

// A nonzero id decides alone and `kind` is then ignored. With id 0, a negative kind takes every
// field, which is how the unrestricted Read gets them all.
bool FieldChoice::Takes(uint16_t field_id, uint16_t type_word) const {
  if (id != 0) return field_id == id;
  return kind < 0 || records::KindOf(type_word) == kind;
}

bool RecordReader::Read(shell::AppState& app, engine::DatabaseState& db,
                        uint32_t record, std::vector<FieldText>* fields) {
  return Read(app, db, record, FieldChoice{}, fields);
}

bool RecordReader::Read(shell::AppState& app, engine::DatabaseState& db,
                        uint32_t record, const FieldChoice& choice,
                        std::vector<FieldText>* fields) {
  // Counts attempts, failed ones included.
  ++reads_;
  fields->clear();
  if (!ReadChosenFields(app, db, record, choice, fields)) {
    // An override may have added fields before failing; the caller gets an empty list then.
    fields->clear();
    return false;
  }
  // Bounds the result of overrides as well, whatever they deliver.
  if (fields->size() > kMaxScannedFields) fields->resize(kMaxScannedFields);
  return true;
}

// Without knowledge of the storage, records are ordered by number.
int64_t RecordReader::ReadOrder(engine::DatabaseState&, uint32_t record) {
  return record;
}

bool RecordReader::ReadChosenFields(shell::AppState& app,
                                    engine::DatabaseState& db, uint32_t record,
                                    const FieldChoice& choice,
                                    std::vector<FieldText>* fields) {
  if (!ReadFields(app, db, record, fields)) return false;
  // Cut to the scan's bound before choosing, as a scan of every field is.
  if (fields->size() > kMaxScannedFields) fields->resize(kMaxScannedFields);
  // Removes the unwanted fields in place; the rest keep their record order.
  std::erase_if(*fields, [&](const FieldText& field) {
    return !choice.Takes(field.id, field.type_word);
  });
  return true;
}

// Orders by place in the record file, which need not follow the record numbers.
int64_t StoredRecordReader::ReadOrder(engine::DatabaseState& db,
                                      uint32_t record) {
  return engine::RecordOffset(db.offsets, record);
}

bool StoredRecordReader::ReadFields(shell::AppState& app,
                                    engine::DatabaseState& db, uint32_t record,
                                    std::vector<FieldText>* fields) {
  // Loading decodes into the current record: the one on display is put
  // aside meanwhile, edits included.
  engine::CurrentRecord shown = std::move(db.current_record);
  uint16_t record_flags = db.record_flags;
  // The load must not decode into the moved-from record, whose contents are unspecified.
  db.current_record = engine::CurrentRecord();
  bool ok = engine::LoadRecord(app, db, record);
  if (ok) {
    for (const records::FieldSlot& slot : db.current_record.fields) {
      // Stops copying at the limit, so a longer record still succeeds with its first fields.
      if (fields->size() == kMaxScannedFields) break;
      fields->push_back(FieldText{slot.id(), slot.type(), slot.StoredText()});
    }
  }
  // Runs after a failed load too; otherwise the record on display would be lost.
  db.current_record = std::move(shown);
  db.record_flags = record_flags;
  return ok;
}

// Reads the block and scans it for the chosen fields without LoadRecord, so the record on display
// need not be put aside. Both ways back to the base method happen before anything is added to
// `fields`, so no field is delivered twice.
bool StoredRecordReader::ReadChosenFields(shell::AppState& app,
                                          engine::DatabaseState& db,
                                          uint32_t record,
                                          const FieldChoice& choice,
                                          std::vector<FieldText>* fields) {
  // The scan knows the bodies of the record file's own decoder only.
  if (app.decode_record != &records::DecodeStoredRecord) {
    return RecordReader::ReadChosenFields(app, db, record, choice, fields);
  }
  if (db.tex_file == nullptr || db.abandoned()) return false;
  int64_t offset = engine::RecordOffset(db.offsets, record);
  // A negative offset means there is no place to read from; it is logged and the read fails.
  if (offset < 0) {
    shell::LogExtended(app, shell::kExtNoOffsetToLoad);
    return false;
  }
  // The scan below is handed no block, only `app` and `db`, so this read has to come first.
  if (!engine::ReadRecordBlock(app, *db.tex_file, offset, db.foreign())) {
    return false;
  }
  std::vector<records::ScannedField> scanned;
  records::BodyScan scan = records::ScanRecordBody(
      app, db,
      [&](uint16_t id, uint16_t type) { return choice.Takes(id, type); },
      &scanned);
  // Not a failure: the scan could not settle this body, so it is loaded in full and filtered
  // afterwards.
  if (scan == records::BodyScan::kNeedsSlots) {
    return RecordReader::ReadChosenFields(app, db, record, choice, fields);
  }
  if (scan == records::BodyScan::kFailed) return false;
  // `scanned` is local and not used again, so the texts are moved rather than copied.
  for (records::ScannedField& field : scanned) {
    fields->push_back(FieldText{field.id, field.type, std::move(field.text)});
  }
  return true;
}

}  // namespace lexora::search
