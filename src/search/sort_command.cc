/*
 * Sorts a database's hit list by one field. SortCommand takes the field from the arguments or from
 * the dialog; either way the flags and first-words list go into the application state first, and
 * SortDatabaseHitList reads them back from there. Keys come from SortText, cut down by
 * TrimSortKey.
 */
#include <optional>
#include <string>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/definitions.h"
#include "search/field_choices.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_steps.h"
#include "search/sort_commands.h"
#include "search/sort_dialog.h"
#include "search/sort_key.h"
#include "search/sort_text.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

constexpr uint32_t kSortFlagsMask = 0xFFFF;

// Empty when no field is current or the index lies past the record's fields; the dialog then opens
// without a selection.
std::string CurrentFieldName(const engine::DatabaseState& db) {
  const records::CurrentRecord& record = db.current_record;
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return {};
  }
  return record.fields[static_cast<size_t>(record.current_field)].def.name;
}

// The field from the arguments, which also replace the flags and the
// first-words list they give.
std::string TakeArguments(shell::AppState& app) {
  std::string field = commands::Argument(app, 1).value_or(std::string());
  if (field.size() > kMaxSortField) field.resize(kMaxSortField);
  // Text without digits leaves the setting alone. A number keeps its low 16 bits, so 0x10001 is
  // stored as 1.
  if (const std::optional<std::string>& flags = commands::Argument(app, 2)) {
    bool had_digits = false;
    uint32_t value = shell::ParseNumber(*flags, &had_digits);
    if (had_digits) app.settings.sort_flags = value & kSortFlagsMask;
  }
  if (const std::optional<std::string>& words = commands::Argument(app, 3)) {
    app.sort_first_words = words->substr(0, kMaxFirstWords);
  }
  return field;
}

// nullopt stands for a cancelled dialog or no user interface, and the settings stay as they were;
// an empty string is an OK with no field selected.
std::optional<std::string> AskField(shell::AppState& app,
                                    engine::DatabaseState& db) {
  SortDialog dialog(FieldChoices(records::ActiveDefinitions(app, &db)),
                    CurrentFieldName(db), app.settings.sort_flags,
                    app.sort_first_words);
  if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(dialog)) {
    return std::nullopt;
  }
  app.settings.sort_flags = dialog.SortFlags();
  app.sort_first_words = dialog.first_words();
  return dialog.SortField();
}

bool LeaveUnchecked(shell::AppState& app, engine::DatabaseState& db) {
  if (app.leave_record_unvalidated == nullptr) return CommitRecord(app, db);
  return app.leave_record_unvalidated(app, db);
}

}  // namespace

SortOutcome SortDatabaseHitList(shell::AppState& app, engine::DatabaseState& db,
                                std::string_view field) {
  SortOutcome outcome;
  if (db.hit_list.empty() || !LeaveUnchecked(app, db)) {
    outcome.end = SortEnd::kRefused;
    return outcome;
  }
  // Stacked before the sort, so that the stacked list has the old order.
  PushIfAutomatic(app, db.hit_list);
  // Kept as a record number, since a position would mean another record after the sort.
  std::optional<uint32_t> current = CurrentRecordNumber(db.hit_list);
  // Copies, so that all keys of one sort follow the same rules.
  const uint32_t flags = app.settings.sort_flags;
  const std::string first_words = app.sort_first_words;
  const std::string name(field);
  outcome =
      SortHitList(app, db.hit_list, db.window, flags, [&](uint32_t record) {
        return TrimSortKey(SortText(app, db, record, name), flags, first_words);
      });
  if (current) RepositionOn(db.hit_list, *current);
  ShowHitListRecord(app, db);
  return outcome;
}

void SortCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  // Checked before the arguments are read, so with an empty list they change no setting.
  if (db == nullptr || db->hit_list.empty()) return;
  std::optional<std::string> field;
  if (commands::ArgumentCount(app) > 0) {
    field = TakeArguments(app);
  } else {
    field = AskField(app, *db);
  }
  if (!field) return;
  SortDatabaseHitList(app, *db, *field);
}

}  // namespace lexora::search
