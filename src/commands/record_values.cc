#include "commands/record_values.h"

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/checksum.h"
#include "shell/paths.h"

namespace lexora::commands {

namespace {

// The active database while it shows a record: one with fields or a record
// type (every record made by the system has a type).
engine::DatabaseState* ShowingDatabase(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return nullptr;
  const records::CurrentRecord& record = db->current_record;
  // Either one is enough: a typed record without fields still counts as shown.
  if (record.fields.empty() && record.record_type.empty()) return nullptr;
  return db;
}

// The pointer leads into the record's own field list, so it must not be kept across a change of
// record.
const records::FieldSlot* CurrentField(shell::AppState& app) {
  engine::DatabaseState* db = ShowingDatabase(app);
  if (db == nullptr) return nullptr;
  const records::CurrentRecord& record = db->current_record;
  // The negative test has to come first, as the cast would turn -1 into a huge index.
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return nullptr;
  }
  return &record.fields[record.current_field];
}

// The record at the hit list's position, when the list has one.
std::optional<uint32_t> CurrentRecordIndex(shell::AppState& app) {
  engine::DatabaseState* db = ShowingDatabase(app);
  if (db == nullptr) return std::nullopt;
  const engine::HitListState& hits = db->hit_list;
  // Also covers the empty list, where position 0 is not below count 0.
  if (hits.position >= hits.count()) return std::nullopt;
  return hits.list[hits.position];
}

}  // namespace

std::optional<std::string> FieldReferenceText(shell::AppState& app,
                                              std::string_view reference) {
  if (app.active_database == nullptr || app.field_reference_text == nullptr) {
    return std::nullopt;
  }
  std::string text;
  // Command arguments name fields of the record itself, never of its kin.
  if (!app.field_reference_text(app, *app.active_database, reference,
                                /*allow_kin=*/false, &text)) {
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> CurrentSelection(shell::AppState& app) {
  const records::FieldSlot* field = CurrentField(app);
  if (field == nullptr) return std::nullopt;
  // A current field with nothing selected is still a present value; nullopt means that there is no
  // current field.
  return field->editor->SelectedText();
}

std::optional<std::string> CurrentRecordName(shell::AppState& app) {
  engine::DatabaseState* db = ShowingDatabase(app);
  if (db == nullptr) return std::nullopt;
  return db->current_record.record_name;
}

std::optional<std::string> CurrentRecordType(shell::AppState& app) {
  engine::DatabaseState* db = ShowingDatabase(app);
  if (db == nullptr) return std::nullopt;
  return db->current_record.record_type;
}

std::optional<std::vector<std::string>> CurrentFieldNames(
    shell::AppState& app) {
  engine::DatabaseState* db = ShowingDatabase(app);
  if (db == nullptr) return std::nullopt;
  // A shown record without fields gives an empty list, not nullopt.
  std::vector<std::string> names;
  for (const records::FieldSlot& slot : db->current_record.fields) {
    names.push_back(slot.def.name);
  }
  return names;
}

std::optional<long> CurrentRecordNumber(shell::AppState& app) {
  std::optional<uint32_t> index = CurrentRecordIndex(app);
  if (!index) return std::nullopt;
  // An index proves that there is an active database, so it is not tested again. Index 41 with a
  // base of 100 gives 142.
  return static_cast<long>(*index) + 1 + app.active_database->header.recno_base;
}

std::optional<uint32_t> CurrentRecordChecksum(shell::AppState& app) {
  engine::DatabaseState* db = ShowingDatabase(app);
  if (db == nullptr || app.name_id == nullptr) return std::nullopt;
  const records::CurrentRecord& record = db->current_record;
  std::vector<std::string> texts;
  for (const records::FieldSlot& slot : record.fields) {
    texts.push_back(slot.ShownText());
  }
  return RecordChecksum(app.name_id(record.record_type),
                        app.name_id(record.record_name), texts);
}

std::optional<std::string> CurrentFieldName(shell::AppState& app) {
  const records::FieldSlot* field = CurrentField(app);
  if (field == nullptr) return std::nullopt;
  return field->def.name;
}

std::optional<std::string> CurrentFieldTypeName(shell::AppState& app) {
  const records::FieldSlot* field = CurrentField(app);
  if (field == nullptr || app.field_type_name == nullptr) return std::nullopt;
  return std::string(app.field_type_name(field->type()));
}

std::optional<std::pair<long, long>> HitListPosition(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || db->hit_list.empty()) return std::nullopt;
  // The stored position counts from 0: position 0 in a list of five gives the pair 1 and 5.
  return std::make_pair(static_cast<long>(db->hit_list.position) + 1,
                        static_cast<long>(db->hit_list.count()));
}

std::optional<std::string> ActiveDatabasePath(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return app.active_database->path;
}

std::optional<std::string> ActiveDatabaseDirectory(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  // Strips repeated slashes too, so "/data//" becomes "/data", but the size test keeps the root
  // "/" whole.
  std::string directory = shell::DirectoryPart(app.active_database->path);
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

uint32_t RecordChecksum(uint16_t type_id, uint16_t name_id,
                        std::span<const std::string> field_texts) {
  // The type id fills the high half and the name id the low half, so the two never overlap or
  // overflow 32 bits. Type 2 and name 5 start the sum at 131077, which is also the result when
  // there are no fields.
  uint32_t sum = static_cast<uint32_t>(type_id) * 65536u + name_id;
  for (const std::string& text : field_texts) {
    // Each sum seeds the next, so the order of the fields matters.
    sum = shell::Checksum32(std::string_view(text), sum);
  }
  return sum;
}

}  // namespace lexora::commands
