/*
 * Finds the field that edit commands act on and reads their optional arguments. CurrentEditField
 * leaves the checks to CurrentEditDatabase, so a database from there means that its current_field
 * is a valid index.
 */
#include "records/current_field_editor.h"

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/current_record.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::records {

engine::DatabaseState* CurrentEditDatabase(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || db->hit_list.empty()) return nullptr;
  const CurrentRecord& record = db->current_record;
  // An empty field list fails here too, as current_field 0 is not below size 0.
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return nullptr;
  }
  return db;
}

FieldSlot* CurrentEditField(shell::AppState& app) {
  engine::DatabaseState* db = CurrentEditDatabase(app);
  if (db == nullptr) return nullptr;
  return &db->current_record.fields[db->current_record.current_field];
}

bool SelectArgument(shell::AppState& app, int slot, bool fallback) {
  const std::optional<std::string>& argument = commands::Argument(app, slot);
  if (!argument) return fallback;
  return shell::ParseSigned(*argument) != 0;
}

int CountArgument(shell::AppState& app, int slot, int fallback) {
  const std::optional<std::string>& argument = commands::Argument(app, slot);
  if (!argument) return fallback;
  bool had_digits = false;
  // Text in which ParseSigned finds no digits gives the fallback, while a plain 0 is kept as a
  // count of 0.
  int32_t count = shell::ParseSigned(*argument, &had_digits);
  return had_digits ? count : fallback;
}

}  // namespace lexora::records
