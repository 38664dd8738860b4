/*
 * Puts the text forms of Find, Widen, Narrow and Exclude, for one database or for all, through a
 * single function. Search checks that there is a list to work on, gets the text from
 * SearchCommandText and hands it with RunStoredSearch to SearchHitList or SearchEveryDatabase. The
 * commands themselves only choose the operation and the scope.
 */
#include <optional>
#include <string>

#include "engine/database_state.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_search.h"
#include "search/hit_list_steps.h"
#include "search/search_dialog.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

enum class Scope { kActiveOrShift, kEveryDatabase };

void Search(shell::AppState& app, CombineOp op, Scope scope) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  // Tested before the text is asked for, and in both scopes: an empty active list ends Widen,
  // Narrow and Exclude without a dialog.
  if (op != CombineOp::kFind && db->hit_list.empty()) return;
  // The arguments, or what the Search dialog or the field-condition form
  // asks for.
  std::optional<std::string> asked = SearchCommandText(app, op);
  if (!asked) return;
  const std::string& text = *asked;
  // Shift is looked at only once the text is there, and turns a plain command into its counterpart
  // for every database.
  if (scope == Scope::kEveryDatabase || ShiftHeld(app)) {
    SearchEveryDatabase(app, op, text, RunStoredSearch);
  } else {
    SearchHitList(app, *db, op, text, RunStoredSearch);
  }
}

}  // namespace

void FindCommand(shell::AppState& app) {
  Search(app, CombineOp::kFind, Scope::kActiveOrShift);
}
void WidenCommand(shell::AppState& app) {
  Search(app, CombineOp::kWiden, Scope::kActiveOrShift);
}
void NarrowCommand(shell::AppState& app) {
  Search(app, CombineOp::kNarrow, Scope::kActiveOrShift);
}
void ExcludeCommand(shell::AppState& app) {
  Search(app, CombineOp::kExclude, Scope::kActiveOrShift);
}

void FindAllCommand(shell::AppState& app) {
  Search(app, CombineOp::kFind, Scope::kEveryDatabase);
}
void WidenAllCommand(shell::AppState& app) {
  Search(app, CombineOp::kWiden, Scope::kEveryDatabase);
}
void NarrowAllCommand(shell::AppState& app) {
  Search(app, CombineOp::kNarrow, Scope::kEveryDatabase);
}
void ExcludeAllCommand(shell::AppState& app) {
  Search(app, CombineOp::kExclude, Scope::kEveryDatabase);
}

}  // namespace lexora::search
