#include <optional>
#include <string>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_search.h"
#include "search/hit_list_search_dialog.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

// The SearchFlags option Command Line Search Dialog.
constexpr uint32_t kSearchCommandLineDialog = 0x40;

void Search(shell::AppState& app, CombineOp op) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  if (op != CombineOp::kFind && db->hit_list.empty()) return;
  std::string text;
  int count = commands::ArgumentCount(app);
  if (count > 0) {
    for (int i = 1; i <= count; ++i) text += *commands::Argument(app, i);
  } else if (app.settings.search_flags & kSearchCommandLineDialog) {
    std::optional<std::string> asked = AskSearchCommand(app, op);
    if (!asked) return;
    text = *asked;
  } else {
    // The field-condition form asks instead; it runs its own search.
    return;
  }
  if (text.empty()) return;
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
