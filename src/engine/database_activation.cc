#include "engine/database_access.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/shared_locks.h"
#include "engine/word_chars.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

// Closing the lock file at deactivation let go of the shown record's lock;
// without taking it again another user could change the record under this
// one's window. When it went to someone else meanwhile, the record is now
// locked by them.
void RelockShownRecord(shell::AppState& app, DatabaseState& db) {
  if (!SharedMode(app) || db.net_file == nullptr || IsRecordLocked(db)) return;
  const HitListState& list = db.hit_list;
  if (list.position >= list.list.size()) return;
  LockRecord(app, db, list.list[list.position]);
}

}  // namespace

bool ActivateDatabase(shell::AppState& app, DatabaseState& db) {
  if (db.abandoned()) return false;
  if (db.tex_file == nullptr) {
    if (!OpenTexFile(app, db, /*may_fall_back=*/false)) {
      AbandonDatabase(app, db);
      return false;
    }
    shell::LogEvent(app, shell::kLogDatabase, shell::kLineActivated, {db.path});
    if (!OpenOtherFiles(app, db)) {
      AbandonDatabase(app, db);
      return false;
    }
  }
  InstallDatabaseChars(app, db);
  RelockShownRecord(app, db);
  return true;
}

void DeactivateDatabase(shell::AppState& app, DatabaseState& db) {
  if (db.abandoned()) return;
  CloseDatabaseFiles(app, db);
  RemoveExtraChars(app);
}

}  // namespace lexora::engine
