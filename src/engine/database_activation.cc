#include "engine/database_access.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/word_chars.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {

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
  return true;
}

void DeactivateDatabase(shell::AppState& app, DatabaseState& db) {
  if (db.abandoned()) return;
  CloseDatabaseFiles(app, db);
  RemoveExtraChars(app);
}

}  // namespace lexora::engine
