#include "search/hit_list_steps.h"

#include "commands/interpreter.h"
#include "commands/window_hooks.h"
#include "engine/database_state.h"
#include "engine/record_file.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::search {

bool CommitRecord(shell::AppState& app, engine::DatabaseState& db) {
  // With no leave_record hook nothing can refuse, so the command goes on.
  if (app.leave_record == nullptr) return true;
  return app.leave_record(app, db);
}

void PushIfAutomatic(shell::AppState& app, engine::HitListState& hits) {
  if (StackAutomatically(app.settings.view_flags)) PushHitList(app, hits);
}

void ShowHitListRecord(shell::AppState& app, engine::DatabaseState& db) {
  std::optional<uint32_t> record = CurrentRecordNumber(db.hit_list);
  // The record view hears of an emptied list too: it tells the programs
  // that follow the shown record that there is none.
  if (app.show_record != nullptr) {
    app.show_record(app, db);
  } else if (record) {
    engine::LoadRecord(app, db, *record);
  }
  commands::RefreshStatusBar(app);
}

bool EndRequested(shell::AppState& app) {
  std::optional<std::string> argument = FirstArgument(app);
  // An argument overrides Shift: one that parses to 0 gives false even while Shift is held.
  if (argument) return shell::ParseNumber(*argument) != 0;
  return ShiftHeld(app);
}

}  // namespace lexora::search
