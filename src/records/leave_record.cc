/*
 * Takes a database off its current record, storing its edits first. LeaveRecord calls
 * SaveCurrentRecord, which fills the automatic texts, has Validate check them and passes the write
 * to WriteRecord; the record is cleared only when that chain returns true. The steps share
 * db.current_record, whose field editors carry their own modified flags, and db.record_flags.
 * InstallLeaveRecord puts LeaveRecord behind two AppState hooks, one validating and one not.
 */
#include "records/leave_record.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "engine/record_file.h"
#include "engine/shared_locks.h"
#include "records/automatic_fields.h"
#include "records/clear_record.h"
#include "records/record_advise.h"
#include "records/record_body.h"
#include "records/record_index.h"
#include "records/shown_record.h"
#include "records/type_word.h"
#include "records/validate_values.h"
#include "records/value_settings.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/run_flags.h"

namespace lexora::records {

namespace {

bool Shared(const shell::AppState& app) {
  return (app.run_flags & shell::kRunShared) != 0;
}

// A word list as the checks read it: NUL-ended lines, then an empty line.
std::string WordListBlock(const std::vector<std::string>& lines) {
  // The lines "a" and "b" become a, NUL, b, NUL, NUL; an empty list becomes a single NUL.
  std::string block;
  for (const std::string& line : lines) {
    block += line;
    block.push_back('\0');
  }
  block.push_back('\0');
  return block;
}

// Runs the checks over the record's fields; texts the checks change (a
// format template's upper-casing) go back into the fields.
bool Validate(shell::AppState& app, engine::DatabaseState& db) {
  std::vector<FieldSlot>& slots = db.current_record.fields;
  // These vectors get their full size up front because `fields` keeps pointers into `texts` and
  // `vocabularies`; resizing either before ValidateRecord returns would leave those pointers
  // dangling.
  std::vector<std::string> texts(slots.size());
  std::vector<std::string> vocabularies(slots.size());
  std::vector<FieldToCheck> fields(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    const FieldSlot& slot = slots[i];
    const FieldDef& def = slot.def;
    texts[i] = slot.StoredText();
    FieldToCheck& field = fields[i];
    field.rules.name = def.name;
    field.rules.kind = KindOf(slot.type());
    field.rules.spellcheck = (def.attributes & kAttrSpellcheck) != 0;
    field.rules.mandatory = (def.attributes & kAttrMandatory) != 0;
    field.rules.format_template = def.format_template;
    if ((def.attributes & (kAttrVocabulary | kAttrPickList)) != 0) {
      vocabularies[i] = WordListBlock(def.word_list);
      // With both attributes set, the list counts as a vocabulary and pick_list is not filled in.
      if ((def.attributes & kAttrVocabulary) != 0) {
        field.rules.vocabulary = &vocabularies[i];
      } else {
        field.rules.pick_list = &vocabularies[i];
      }
    }
    field.text = &texts[i];
    field.changed = slot.editor->modified();
  }
  int focus = db.current_record.current_field;
  bool ok = ValidateRecord(app, ValueSettingsOf(app), fields, &focus);
  // Runs after a refusal too, so changed texts reach the editors either way. Unchanged fields are
  // not set again.
  for (size_t i = 0; i < slots.size(); ++i) {
    if (texts[i] != slots[i].StoredText()) slots[i].SetStoredText(texts[i]);
  }
  // Moves the current field to the one ValidateRecord put in `focus`; after a pass the field stays
  // where it was.
  if (!ok) db.current_record.current_field = focus;
  return ok;
}

// Rewrites record `number` from the current record and updates its index;
// the index is touched only when the record was written.
bool WriteRecord(shell::AppState& app, engine::DatabaseState& db,
                 uint32_t number) {
  // The body must be built before the rewrite, and a result of 0 stops before RewriteRecord. On
  // either failure the editors keep their modified flags, so a later save still sees those edits.
  if (BuildRecordBody(app, db) == 0 ||
      !engine::RewriteRecord(app, db, number)) {
    shell::ShowMessage(app, db.window, shell::kBtnOk,
                       shell::kMsgCannotWriteRecord);
    return false;
  }
  UpdateRecordIndex(app, db, number);
  for (FieldSlot& slot : db.current_record.fields) {
    slot.editor->set_modified(false);
  }
  return true;
}

}  // namespace

bool RecordChanged(const engine::DatabaseState& db) {
  // The flag is enough by itself, so a change that no field editor reports is stored as well.
  if ((db.record_flags & engine::kRecordModified) != 0) return true;
  for (const FieldSlot& slot : db.current_record.fields) {
    if (slot.editor->modified()) return true;
  }
  return false;
}

bool SaveCurrentRecord(shell::AppState& app, engine::DatabaseState& db,
                       bool validate) {
  // Having nothing to store counts as success, which lets LeaveRecord go on to clear the record.
  if (!HasCurrentRecord(db) || !RecordChanged(db)) return true;
  std::optional<uint32_t> number = CurrentRecordNumber(db);
  // A record nobody may change, or one that has no place in the file, is
  // not written.
  if (!number || db.read_only() || engine::IsRecordLocked(db)) return true;
  // Both steps come before Validate so that the checks read the texts as they will be stored.
  FillModificationFields(app, db);
  ExpandDateKeywords(app, db);
  if (validate && !Validate(app, db)) return false;

  // Three ways on: No returns false and keeps the window on the record, Yes writes, and any other
  // answer returns true unwritten, after which LeaveRecord clears the record along with its edits.
  uint16_t lock = engine::LockIndex(app, db, /*read_only=*/false);
  if (lock == shell::kBtnNo) return false;
  if (lock != shell::kBtnYes) return true;
  bool written = WriteRecord(app, db, *number);
  // The index lock is given back whether or not the write succeeded, and before AdviseRecord runs.
  if (Shared(app)) engine::UnlockIndex(app, db, /*read_only=*/false);
  if (written) AdviseRecord(app, db, shell::AdviseItem::kSaveRecord, *number);
  return written;
}

bool LeaveRecord(shell::AppState& app, engine::DatabaseState& db,
                 bool validate) {
  if (!HasCurrentRecord(db)) return true;
  if (!SaveCurrentRecord(app, db, validate)) return false;
  CurrentRecord& record = db.current_record;
  // Must come before ClearRecord, while the fields still exist. With no valid current field, the
  // field remembered earlier is kept.
  if (record.current_field >= 0 &&
      static_cast<size_t>(record.current_field) < record.fields.size()) {
    db.remembered_field_id = record.fields[record.current_field].id();
    db.remembered_field_occurrence =
        FieldOccurrence(record, record.current_field);
  }
  std::optional<uint32_t> number = CurrentRecordNumber(db);
  if (number && Shared(app) && !engine::IsRecordLocked(db)) {
    engine::UnlockRecord(app, db, *number);
  }
  ClearRecord(db);
  // Drops this one bit and keeps the other record flags.
  db.record_flags &= static_cast<uint16_t>(~engine::kRecordLockedElsewhere);
  db.old_keys.Clear();
  return true;
}

void LeaveAllRecords(shell::AppState& app,
                     std::span<engine::DatabaseState* const> databases) {
  for (engine::DatabaseState* db : databases) {
    // The result is ignored: a record that could not be saved stays current in its database, and
    // the loop goes on to the next one.
    if (db != nullptr) LeaveRecord(app, *db, /*validate=*/false);
  }
}

void InstallLeaveRecord(shell::AppState& app) {
  app.leave_record = [](shell::AppState& app, engine::DatabaseState& db) {
    return LeaveRecord(app, db, /*validate=*/true);
  };
  app.leave_record_unvalidated = [](shell::AppState& app,
                                    engine::DatabaseState& db) {
    return LeaveRecord(app, db, /*validate=*/false);
  };
}

}  // namespace lexora::records
