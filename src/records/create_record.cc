#include "records/create_record.h"

#include <optional>
#include <string>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/record_template.h"
#include "engine/shared_locks.h"
#include "records/automatic_fields.h"
#include "records/clear_record.h"
#include "records/definitions.h"
#include "records/field_id.h"
#include "records/names.h"
#include "records/neologize.h"
#include "records/record_advise.h"
#include "records/record_body.h"
#include "records/record_index.h"
#include "records/shown_record.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/run_flags.h"

namespace lexora::records {

namespace {

bool Shared(const shell::AppState& app) {
  return (app.run_flags & shell::kRunShared) != 0;
}

// The fields of record type `name`'s line; false, after message 340, when
// no such type is defined.
bool MakeFieldsOfType(shell::AppState& app, engine::DatabaseState& db,
                      std::string_view name) {
  const Definitions& defs = ActiveDefinitions(app, &db);
  std::optional<std::string> line = RecordTypeFields(defs, name);
  if (!line) {
    shell::ShowMessage(app, db.window, shell::kBtnOk,
                       shell::kMsgRecordNotDefined, {name});
    return false;
  }
  ClearRecord(db);
  for (const std::string& field : RecordLineFields(*line)) {
    if (!CreateFieldSlot(app, db, defs, db.current_record.fields.size(),
                         FieldId(field))) {
      break;
    }
  }
  db.current_record.record_type = std::string(name);
  db.record_flags &= static_cast<uint16_t>(~engine::kRecordModified);
  shell::LogEvent(app, shell::kLogRecordCreation, shell::kLineRecordCreated,
                  {name});
  app.settings.view_flags &= ~kViewHideEmptyFields;
  return true;
}

// Stores the current record as a new one and takes its lock; its number,
// or -1 after the message.
int64_t StoreAsNew(shell::AppState& app, engine::DatabaseState& db) {
  if (BuildRecordBody(app, db) == 0) {
    shell::ShowMessage(app, db.window, shell::kBtnOk,
                       shell::kMsgCannotWriteRecord);
    return -1;
  }
  int64_t offset = engine::StoreNewRecord(app, db);
  if (offset < 0) return -1;
  // Under the index lock nobody else gives out numbers, so the lowest free
  // one stays free until entered. Its lock is taken first: once entered,
  // the record is there for other programs to show, and whoever showed it
  // first would hold it and keep its maker from changing it.
  int64_t number = engine::LowestFreeRecordNumber(db.offsets);
  if (number >= 0) {
    engine::LockRecord(app, db, number);
    if (!engine::EnterRecordNumber(db.offsets, number,
                                   static_cast<uint32_t>(offset))) {
      engine::UnlockRecord(app, db, number);
      number = -1;
    }
  }
  if (number < 0) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgMaxRecords);
  }
  return number;
}

bool Create(shell::AppState& app, engine::DatabaseState& db,
            std::string_view name) {
  bool from_template = name.find('.') != std::string_view::npos;
  if (!from_template && !IsLegalName(name)) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgIllegalName,
                       {name});
    return false;
  }
  if (!engine::CanChange(app, db)) return false;
  if (engine::CountRecords(db.offsets) >= kMaxRecordCount) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgMaxRecords);
    return false;
  }
  if (engine::LockIndex(app, db, /*read_only=*/false) != shell::kBtnYes) {
    return false;
  }
  bool made = from_template ? engine::LoadTemplate(app, db, std::string(name))
                            : MakeFieldsOfType(app, db, name);
  int64_t number = made ? StoreAsNew(app, db) : -1;
  if (number < 0) {
    ClearRecord(db);
    if (Shared(app)) engine::UnlockIndex(app, db, /*read_only=*/false);
    return false;
  }
  uint32_t record = static_cast<uint32_t>(number);
  // The creation fields and default contents are stored with the record
  // at once, so that an abandoned new record keeps them.
  bool filled = FillCreationFields(app, db, record);
  filled |= FillDefaultContents(db);
  ExpandDateKeywords(app, db);
  bool indexed = true;
  if (filled && (BuildRecordBody(app, db) == 0 ||
                 !engine::RewriteRecord(app, db, record))) {
    shell::ShowMessage(app, db.window, shell::kBtnOk,
                       shell::kMsgCannotWriteRecord);
    // Left as changed: leaving it stores and indexes it in full.
    db.record_flags |= engine::kRecordModified;
    indexed = false;
  }
  db.old_keys.Clear();
  if (indexed) {
    IndexRecord(app, db, record);
    BuildOldKeys(app, db);
  }
  if (Shared(app)) engine::UnlockIndex(app, db, /*read_only=*/false);

  AddToHitList(db, record);
  AdviseRecord(app, db, shell::AdviseItem::kCreateRecord, record);
  db.current_record.current_field = 0;
  if ((app.settings.record_flags & kRecordAutoneologize) != 0) {
    db.current_record.record_name = Neologize(app, db);
    db.record_flags |= engine::kRecordModified;
  }
  return true;
}

}  // namespace

bool CreateRecordOfType(shell::AppState& app, engine::DatabaseState& db,
                        std::string_view name) {
  if (Create(app, db, name)) return true;
  ShowCurrentRecord(app, db);
  return false;
}

}  // namespace lexora::records
