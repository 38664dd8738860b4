/*
 * Runs a search command on one database's hit list or on that of every open database. The
 * evaluation comes in as a SearchRunner working on db.hit_list; the code around it first leaves
 * the current record, then brings the position inside the resulting list and shows the record
 * there. Only SearchHitList stacks a copy beforehand, so only there can an empty result be taken
 * back.
 */
#include "search/hit_list_search.h"

#include <algorithm>
#include <optional>

#include "engine/database_state.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"
#include "search/hit_list_steps.h"
#include "search/run_search.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::search {
namespace {

bool NeedsAList(CombineOp op) { return op != CombineOp::kFind; }

void SearchWithoutStacking(shell::AppState& app, engine::DatabaseState& db,
                           CombineOp op, std::string_view text,
                           const SearchRunner& run) {
  // Tested before CommitRecord, so that a command with nothing to work on does not make the user
  // leave the record.
  if (NeedsAList(op) && db.hit_list.empty()) return;
  if (!CommitRecord(app, db)) return;
  shell::LogEvent(app, shell::kLogSearchCommands, shell::kLineSearchFor,
                  {text});
  run(app, db, op, text);
  BringPositionInside(app, db.hit_list);
  ShowHitListRecord(app, db);
}

}  // namespace

void RunStoredSearch(shell::AppState& app, engine::DatabaseState& db,
                     CombineOp op, std::string_view text) {
  RunSearchCommand(app, db, op, text);
}

void SearchHitList(shell::AppState& app, engine::DatabaseState& db,
                   CombineOp op, std::string_view text,
                   const SearchRunner& run) {
  engine::HitListState& hits = db.hit_list;
  if (NeedsAList(op) && hits.empty()) return;
  if (!CommitRecord(app, db)) return;
  // Taken before the runner changes the list: the record number still finds its place afterwards,
  // where the old index might not.
  std::optional<uint32_t> current = CurrentRecordNumber(hits);
  // Stays false for an empty list or a refused push. Nothing may then be popped or discarded
  // below, as the top entry would belong to an earlier push.
  bool pushed = !hits.empty() && PushHitList(app, hits);
  shell::LogEvent(app, shell::kLogSearchCommands, shell::kLineSearchFor,
                  {text});
  run(app, db, op, text);
  if (pushed) {
    if (!hits.empty()) {
      if (!StackAutomatically(app.settings.view_flags)) {
        DiscardTopEntry(app, hits);
      }
      if (NeedsAList(op) && current) RepositionOn(hits, *current);
    } else if (shell::ShowMessage(app, db.window, shell::kYesNo,
                                  shell::kMsgNoHits) == shell::kBtnYes) {
      PopHitList(app, hits);
    } else {
      DiscardTopEntry(app, hits);
    }
  }
  BringPositionInside(app, hits);
  ShowHitListRecord(app, db);
}

// With windows A, B, C, D from the top and B active, the order is C, D, A, B. Ids are returned
// because a window may be destroyed before its turn comes.
std::vector<shell::WindowId> SearchOrder(const shell::FrameModel& frame) {
  const std::vector<shell::DatabaseWindow*>& stack = frame.z_order();
  auto active = std::find(stack.begin(), stack.end(), frame.active());
  if (active == stack.end()) return {};
  std::vector<shell::WindowId> order;
  for (auto it = active + 1; it != stack.end(); ++it) {
    order.push_back((*it)->id());
  }
  for (auto it = stack.begin(); it != active + 1; ++it) {
    order.push_back((*it)->id());
  }
  return order;
}

void SearchEveryDatabase(shell::AppState& app, CombineOp op,
                         std::string_view text, const SearchRunner& run) {
  std::vector<shell::WindowId> order = SearchOrder(app.frame);
  if (order.empty()) {
    engine::DatabaseState* db = ActiveDatabase(app);
    if (db != nullptr) SearchWithoutStacking(app, *db, op, text, run);
    return;
  }
  for (shell::WindowId id : order) {
    shell::DatabaseWindow* window = app.frame.Find(id);
    if (window == nullptr) continue;  // gone meanwhile
    shell::DatabaseWindow* leaving = app.frame.active();
    if (leaving != nullptr && leaving != window) {
      // With A, B, C from the top and A active, sending back A, B and C in turn gives B C A, then
      // C A B, then A B C again.
      app.frame.SendToBack(*leaving);
    }
    // A window whose files cannot be opened again is destroyed, after
    // the engine's message.
    if (app.activate_database_window == nullptr ||
        !app.activate_database_window(app, *window)) {
      continue;
    }
    SearchWithoutStacking(app, window->database(), op, text, run);
  }
}

}  // namespace lexora::search
