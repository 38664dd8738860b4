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

void Search(shell::AppState& app, CombineOp op) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  if (op != CombineOp::kFind && db->hit_list.empty()) return;
  // The arguments, or what the Search dialog or the field-condition form
  // asks for.
  std::optional<std::string> asked = SearchCommandText(app, op);
  if (!asked) return;
  const std::string& text = *asked;
  if (ShiftHeld(app)) {
    // The database windows know the others; alone, the active one is all.
    engine::DatabaseState* order[] = {db};
    SearchEachDatabase(app, order, op, text, RunStoredSearch);
  } else {
    SearchHitList(app, *db, op, text, RunStoredSearch);
  }
}

}  // namespace

void FindCommand(shell::AppState& app) { Search(app, CombineOp::kFind); }
void WidenCommand(shell::AppState& app) { Search(app, CombineOp::kWiden); }
void NarrowCommand(shell::AppState& app) { Search(app, CombineOp::kNarrow); }
void ExcludeCommand(shell::AppState& app) { Search(app, CombineOp::kExclude); }

}  // namespace lexora::search
