/*
 * Drops records from the active database's hit list, marks or unmarks the current one, or replaces
 * the list by one of all records. The three drop commands share Drop and differ only in the step
 * they pass it. Drop and Find All commit the current record before changing the list, but only
 * Find All gives up when that fails.
 */
#include <optional>

#include "commands/window_hooks.h"
#include "engine/database_state.h"
#include "search/hit_list_auto.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_marks.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

// Dropping never stops for the record's checks: the record is saved as it
// stands, and a failed save does not keep it in the list.
void CommitForDrop(shell::AppState& app, engine::DatabaseState& db) {
  CommitRecord(app, db);
}

using DropStep = void (*)(engine::HitListState& hits);

void Drop(shell::AppState& app, DropStep step) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || db->hit_list.empty()) return;
  CommitForDrop(app, *db);
  // Has to come before the step, while the list is still whole. The step may leave the position
  // past the end, hence BringPositionInside after it.
  PushIfAutomatic(app, db->hit_list);
  step(db->hit_list);
  BringPositionInside(app, db->hit_list);
  ShowHitListRecord(app, *db);
}

}  // namespace

void RecordDropCommand(shell::AppState& app) { Drop(app, DropAtPosition); }

void RecordDropMarkedCommand(shell::AppState& app) {
  Drop(app, DropMarkedRecords);
}

void RecordDropUnmarkedCommand(shell::AppState& app) {
  Drop(app, DropUnmarkedRecords);
}

void RecordMarkCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  engine::HitListState& hits = db->hit_list;
  std::optional<uint32_t> record = CurrentRecordNumber(hits);
  if (!record) return;
  std::optional<std::string> argument = FirstArgument(app);
  // With an argument, 0 unmarks and another number marks; without one the mark is toggled.
  bool mark = argument ? shell::ParseNumber(*argument) != 0
                       : !IsRecordMarked(hits, *record);
  if (mark) {
    MarkRecord(hits, *record);
  } else {
    UnmarkRecord(hits, *record);
  }
  commands::RefreshStatusBar(app);
}

void FindAllRecordsCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  // Read before the list is replaced, so that the same record can be looked up in the new one.
  std::optional<uint32_t> current = CurrentRecordNumber(db->hit_list);
  if (!CommitRecord(app, *db)) return;
  MakeListOfAllRecords(app, *db);
  if (current) RepositionOn(db->hit_list, *current);
  ShowHitListRecord(app, *db);
}

}  // namespace lexora::search
