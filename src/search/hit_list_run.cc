#include <optional>
#include <string>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::search {
namespace {

// The text may close the window or empty its list; the run goes on only
// while both are still there.
engine::DatabaseState* StillThere(shell::AppState& app,
                                  shell::WindowId window) {
  shell::DatabaseWindow* found = app.frame.Find(window);
  if (found == nullptr || found->closing()) return nullptr;
  engine::DatabaseState* db = &found->database();
  if (app.active_database != db || db->hit_list.empty()) return nullptr;
  return db;
}

}  // namespace

void HitListCommandCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || db->hit_list.empty()) return;
  const std::optional<std::string>& text = commands::Argument(app, 1);
  if (!text || text->empty()) return;
  if (shell::ShowMessage(app, db->window, shell::kYesNo,
                         shell::kMsgRunOnHitList) != shell::kBtnYes) {
    return;
  }
  const shell::WindowId window = db->window;
  // Its own copy: the slots are emptied for the nested run.
  const std::string commands = *text;
  commands::NestedRun run(app);
  platform::Ui* ui = app.platform.ui;
  while (ui == nullptr || !ui->EscapePending()) {
    // A text that fails would fail on every record, each time saying so.
    if (!run.Run(commands)) break;
    db = StillThere(app, window);
    if (db == nullptr || !CommitRecord(app, *db)) break;
    engine::HitListState& hits = db->hit_list;
    hits.position = hits.position + 1 < hits.count() ? hits.position + 1 : 0;
    ShowHitListRecord(app, *db);
    if (hits.position == 0) break;
  }
}

}  // namespace lexora::search
