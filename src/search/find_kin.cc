#include "search/find_kin.h"

#include <utility>

#include "engine/database_state.h"
#include "records/kin_find.h"
#include "records/leave_record.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"

namespace lexora::search {

bool StackHasRoom(shell::AppState& app, const engine::DatabaseState& db) {
  if (StackAutomatically(app.settings.view_flags)) return true;
  return StackedCount(app, db.hit_list) < engine::kHitListStackSlots;
}

bool FindKin(shell::AppState& app, engine::DatabaseState& db,
             const std::vector<std::string>& names) {
  if (!StackHasRoom(app, db)) return false;
  if (!records::LeaveRecord(app, db, /*validate=*/true)) return false;
  std::vector<uint32_t> found = records::KinRecords(app, db, names);
  engine::HitListState& hits = db.hit_list;
  if (!hits.empty()) PushHitList(app, hits);
  NewHitList(hits);
  hits.list = std::move(found);
  BringPositionInside(app, hits);
  ShowHitListRecord(app, db);
  return true;
}

}  // namespace lexora::search
