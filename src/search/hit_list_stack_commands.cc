/*
 * Carries out the commands that push, pop, merge, save and load the active database's hit list,
 * and the one that opens its options. Each of the first five does nothing without an active
 * database. Those that replace the list leave the current record first, while it still belongs to
 * the old list, and show the record at the new position last.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/database_state.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_file.h"
#include "search/hit_list_file_dialog.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/paths.h"

namespace lexora::search {
namespace {

// The file a save or load names: its argument, or the dialog's choice.
std::optional<std::string> FileForCommand(shell::AppState& app,
                                          HitListFileDialog::Kind kind) {
  const bool save = kind == HitListFileDialog::Kind::kSave;
  std::optional<std::string> name = FirstArgument(app);
  // An argument spares the user the dialog; save and load each have their own rule for turning it
  // into a path.
  if (name) {
    return save ? HitListFileToSave(app, *name) : HitListFileToLoad(app, *name);
  }
  name = ChooseHitListFile(app, kind);
  // The dialog gave its extension only to a name without one.
  if (name && save) return shell::UserFilePath(app, *name);
  return name;
}

}  // namespace

void HitListPushCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  PushHitList(app, db->hit_list);
}

void HitListPopCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  engine::HitListState& hits = db->hit_list;
  // Tested before CommitRecord, so that an empty stack does not make the user leave the record.
  if (StackedCount(app, hits) == 0) return;
  bool oldest = EndRequested(app);
  // The ring keeps no bottom entry worth going back to.
  if (oldest && StackAutomatically(app.settings.view_flags)) return;
  if (!CommitRecord(app, *db)) return;
  if (oldest) {
    PopOldestHitList(app, hits);
  } else {
    PopHitList(app, hits);
  }
  ShowHitListRecord(app, *db);
}

// Combines the current list with the top stack entry, which is used up. With 4 and 9 current and 4
// and 7 stacked, narrowing leaves 4, otherwise the result is 4, 7, 9. The hit terms of both are
// joined in either case.
void HitListMergeCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  engine::HitListState& hits = db->hit_list;
  if (StackedCount(app, hits) == 0) return;
  std::optional<uint32_t> current = CurrentRecordNumber(hits);
  // Popping overwrites the list and its terms, so both are copied beforehand.
  std::vector<uint32_t> copy = hits.list;
  engine::KeySet copy_terms = hits.hit_terms;
  if (!CommitRecord(app, *db)) return;
  if (!PopHitList(app, hits)) return;

  // Both lists are looked up by halves, so both are taken in record-number
  // order; a sorted list popped from the stack loses its order only when
  // records are added to it.
  std::sort(copy.begin(), copy.end());
  if (app.settings.view_flags & kViewMergeNarrowing) {
    // Only the copy has to be ascending here; the popped list is walked in its own order and keeps
    // it.
    std::erase_if(hits.list, [&copy](uint32_t record) {
      return !ContainsInOrder(copy, record);
    });
  } else {
    SortByRecordNumber(hits);
    // The sum of both sizes is enough even without shared records. If the memory cannot be had,
    // the popped list stays without the additions.
    if (GrowHitList(app, &hits.list, hits.list.size() + copy.size())) {
      for (uint32_t record : copy) InsertRecordInOrder(&hits.list, record);
    }
  }
  copy_terms.StartIteration();
  std::string_view key;
  while (copy_terms.Next(&key, nullptr)) hits.hit_terms.Add(app, key);

  // Popping brought back the stacked position; this returns to the record shown before the merge
  // if the result still holds it.
  if (current) RepositionOn(hits, *current);
  BringPositionInside(app, hits);
  ShowHitListRecord(app, *db);
}

void HitListSaveCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  std::optional<std::string> path =
      FileForCommand(app, HitListFileDialog::Kind::kSave);
  if (!path) return;
  SaveHitListFile(app, *db, *path);
}

void HitListLoadCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  // Comes before the file is chosen, so a record that cannot be left ends the command without a
  // dialog.
  if (!CommitRecord(app, *db)) return;
  std::optional<std::string> path =
      FileForCommand(app, HitListFileDialog::Kind::kOpen);
  if (!path) return;
  // Waits until a path is known, so cancelling the dialog stacks nothing.
  PushIfAutomatic(app, db->hit_list);
  if (!LoadHitListFile(app, *db, *path)) return;
  ShowHitListRecord(app, *db);
}

void HitListOptionsCommand(shell::AppState& app) {
  RunHitListOptionsDialog(app);
}

}  // namespace lexora::search
