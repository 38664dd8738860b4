#include "search/hit_list_search.h"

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

namespace lexora::search {
namespace {

bool NeedsAList(CombineOp op) { return op != CombineOp::kFind; }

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
  std::optional<uint32_t> current = CurrentRecordNumber(hits);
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

void SearchEachDatabase(shell::AppState& app,
                        std::span<engine::DatabaseState* const> order,
                        CombineOp op, std::string_view text,
                        const SearchRunner& run) {
  for (engine::DatabaseState* db : order) {
    if (db == nullptr) continue;
    if (NeedsAList(op) && db->hit_list.empty()) continue;
    if (!CommitRecord(app, *db)) continue;
    shell::LogEvent(app, shell::kLogSearchCommands, shell::kLineSearchFor,
                    {text});
    run(app, *db, op, text);
    BringPositionInside(app, db->hit_list);
    ShowHitListRecord(app, *db);
  }
}

}  // namespace lexora::search
