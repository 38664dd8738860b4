/*
 * Closes a database for good, first reopening its files if deactivation had closed them. The steps
 * that leave the record and save the hit list need open files and the database's own characters,
 * so both are restored before the hooks run. The header is written after the hooks, and the files
 * are closed last.
 */
#include "engine/database_access.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/tex_header.h"
#include "engine/word_chars.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::engine {
namespace {

// The files as activation opens them. Its own message would be a second
// one: the person is told once, by 302, that the database had a problem.
bool ReopenFiles(shell::AppState& app, DatabaseState& db) {
  if (db.tex_file != nullptr) return true;
  // A counter rather than a switch, so quiet sections can nest; both outcomes must reach the
  // decrement below.
  ++app.messages.quiet_level;
  bool ok = OpenTexFile(app, db, /*may_fall_back=*/false);
  if (ok) {
    shell::LogEvent(app, shell::kLogDatabase, shell::kLineActivated, {db.path});
    ok = OpenOtherFiles(app, db);
  }
  --app.messages.quiet_level;
  return ok;
}

void ForgetDatabase(shell::AppState& app, DatabaseState& db) {
  CloseDatabaseFiles(app, db);
  db.stopwords.Clear();
  db.free_space.reset();
  RemoveExtraChars(app);
}

}  // namespace

void CloseDatabase(shell::AppState& app, DatabaseState& db) {
  if (db.abandoned()) return;
  if (!ReopenFiles(app, db)) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgProblemWith, {db.path});
    // Without its files the record cannot be left properly, so it is dropped without calling the
    // hooks.
    db.current_record = CurrentRecord{};
    db.record_flags = 0;
    ForgetDatabase(app, db);
    return;
  }
  InstallDatabaseChars(app, db);
  if (app.leave_record_unvalidated != nullptr) {
    app.leave_record_unvalidated(app, db);
  }
  if (app.save_hit_list != nullptr) app.save_hit_list(app, db);
  if (!SharedMode(app) && !db.read_only()) {
    // Marks the header as properly closed; the same write stores other header changes made in
    // memory.
    db.header.normal_close = kNormalCloseDone;
    if (!WriteTexHeader(app, *db.tex_file, &db.header)) {
      shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                         shell::kMsgCannotWrite, {db.path});
    }
  }
  ForgetDatabase(app, db);
}

}  // namespace lexora::engine
