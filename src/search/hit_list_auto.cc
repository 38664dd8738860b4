#include "search/hit_list_auto.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "engine/database_state.h"
#include "engine/key_set.h"
#include "engine/offset_table.h"
#include "platform/files.h"
#include "search/hit_list_file.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"
#include "shell/app_state.h"
#include "shell/paths.h"

namespace lexora::search {

namespace {

std::string FileName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// FNV-1a: the same name for the same path in every run and on every
// machine.
uint32_t PathHash(std::string_view path) {
  uint32_t hash = 2166136261u;
  for (char c : path) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Where the list was kept before it went beside its database: the home
// directory (the settings directory for the program's own), by the
// database's file name alone.
std::string OldAutomaticHitListPath(const shell::AppState& app,
                                    const engine::DatabaseState& db) {
  return shell::WritableStartFile(
      app,
      app.home_directory + shell::ChangeExtension(FileName(db.path), "hit"));
}

// Whether the database's folder takes new files.
bool FolderWritable(const shell::AppState& app,
                    const engine::DatabaseState& db) {
  std::string folder = shell::DirectoryPart(db.path);
  if (folder.empty()) folder = app.platform.files->CurrentDirectory();
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  platform::FileInfo info = app.platform.files->Stat(folder);
  // A folder that cannot be seen holds no database either; the file is
  // tried beside it.
  return !info.exists || (info.is_directory && !info.read_only);
}

}  // namespace

std::string AutomaticHitListPath(const shell::AppState& app,
                                 const engine::DatabaseState& db) {
  if (FolderWritable(app, db) || app.settings_directory.empty()) {
    return shell::ChangeExtension(db.path, "hit");
  }
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "-%08x",
                static_cast<unsigned>(PathHash(db.path)));
  return shell::JoinPath(
      app.settings_directory,
      shell::ChangeExtension(FileName(db.path), "") + suffix + ".hit");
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
    db.hit_list.hit_terms = engine::NewTermKeySet(app);
  }
  if ((view_flags & kViewNoAutomaticFile) == 0) {
    std::string path = AutomaticHitListPath(app, db);
    std::string old = OldAutomaticHitListPath(app, db);
    if (app.platform.files->Exists(path)) {
      LoadHitListFile(app, db, path);
    } else if (old != path && HitListFileIsFrom(app, db, old)) {
      // Taken over once from where it was kept before; closing saves it in
      // its new place and removes the old file.
      LoadHitListFile(app, db, old);
    }
  }
  if ((view_flags & kViewNoListOfAllRecords) == 0 && db.hit_list.empty()) {
    MakeListOfAllRecords(app, db);
    BringPositionInside(app, db.hit_list);
  }
}

void SaveAutomaticHitList(shell::AppState& app, engine::DatabaseState& db) {
  ClearHitListStack(db.hit_list);
  if ((app.settings.view_flags & kViewNoAutomaticFile) != 0) return;
  if (db.read_only()) return;
  platform::Files& files = *app.platform.files;
  std::string path = AutomaticHitListPath(app, db);
  if (!db.hit_list.empty()) {
    if (!SaveHitListFile(app, db, path)) return;
  } else if (files.Exists(path)) {
    files.Remove(path);
  }
  // This database's list from where lists were kept before is out of date
  // now. A list of another database of the same name stays for it.
  std::string old = OldAutomaticHitListPath(app, db);
  if (old != path && HitListFileIsFrom(app, db, old)) files.Remove(old);
}

void InstallHitListHooks(shell::AppState& app) {
  app.save_hit_list = SaveAutomaticHitList;
}

}  // namespace lexora::search
