/*
 * Keeps a database's hit list between sessions in a file named after the database. Loading
 * prepares the hit terms, reads the file if there is one and, if the list is still empty, may fill
 * it with all records. Saving writes the list, or removes the file when the list is empty; view
 * flags can turn off the file and the full list separately.
 */
#include "search/hit_list_auto.h"

#include "engine/database_state.h"
#include "engine/key_set.h"
#include "engine/offset_table.h"
#include "search/hit_list_file.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"
#include "shell/app_state.h"
#include "shell/paths.h"

namespace lexora::search {

std::string AutomaticHitListPath(const shell::AppState& app,
                                 const engine::DatabaseState& db) {
  size_t slash = db.path.rfind('/');
  std::string name =
      slash == std::string::npos ? db.path : db.path.substr(slash + 1);
  // The home directory ends in '/'. When it is the program's own
  // directory, which holds only what the program reads, the file goes to
  // the settings directory instead.
  return shell::WritableStartFile(
      app, app.home_directory + shell::ChangeExtension(name, "hit"));
}

void MakeListOfAllRecords(shell::AppState& app, engine::DatabaseState& db) {
  engine::HitListState& hits = db.hit_list;
  NewHitList(hits);
  std::vector<uint32_t> all = engine::ListRecords(db.offsets);
  // Room is made before the copy; if that fails, the list stays as NewHitList left it.
  if (!GrowHitList(app, &hits.list, all.size())) return;
  hits.list.assign(all.begin(), all.end());
}

void LoadAutomaticHitList(shell::AppState& app, engine::DatabaseState& db) {
  uint32_t view_flags = app.settings.view_flags;
  // A database's hit terms hash into the HashPrime setting's buckets.
  if (db.hit_list.hit_terms.key_count() == 0) {
    // Done only while the set holds no terms, as replacing it would drop them.
    db.hit_list.hit_terms = engine::NewTermKeySet(app);
  }
  if ((view_flags & kViewNoAutomaticFile) == 0) {
    std::string path = AutomaticHitListPath(app, db);
    if (app.platform.files->Exists(path)) LoadHitListFile(app, db, path);
  }
  // Tested after the load, so a missing file and one that yields no records are treated alike.
  if ((view_flags & kViewNoListOfAllRecords) == 0 && db.hit_list.empty()) {
    MakeListOfAllRecords(app, db);
    BringPositionInside(app, db.hit_list);
  }
}

void SaveAutomaticHitList(shell::AppState& app, engine::DatabaseState& db) {
  // Comes before the early returns, so the stack is cleared even when nothing may be written.
  ClearHitListStack(db.hit_list);
  if ((app.settings.view_flags & kViewNoAutomaticFile) != 0) return;
  if (db.read_only()) return;
  std::string path = AutomaticHitListPath(app, db);
  if (!db.hit_list.empty()) {
    SaveHitListFile(app, db, path);
  } else if (app.platform.files->Exists(path)) {
    // An old file left in place would bring back a list that has since been emptied.
    app.platform.files->Remove(path);
  }
}

void InstallHitListHooks(shell::AppState& app) {
  app.save_hit_list = SaveAutomaticHitList;
}

}  // namespace lexora::search
