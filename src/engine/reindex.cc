/*
 * Rebuilds a database by moving its old files aside under a free number, creating an empty
 * database at the original path and storing the old records in it. ConfirmReindex comes first, and
 * the database must be closed before FileReindex renames its files. The renamed set is deleted
 * only once creation and rebuild have both succeeded; until then it is what the user can fall back
 * on.
 */
#include "engine/reindex.h"

#include <string>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/reindex_rebuild.h"
#include "engine/tex_header.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"

namespace lexora::engine {
namespace {

// The files a backup takes over, by extension.
constexpr const char* kDatabaseExtensions[] = {"dir", "occ", "rot", "trm",
                                               "hit", "net", "tex"};
// Backup numbers are tried up to this one.
constexpr int kMaxBackupNumber = 99999;

shell::WindowId Owner(const DatabaseState& db) {
  return db.window != shell::kNoWindow ? db.window : shell::kFrameWindow;
}

}  // namespace

bool ConfirmReindex(shell::AppState& app, const DatabaseState& db) {
  if (!CanChange(app, db)) return false;
  return shell::ShowMessage(app, Owner(db), shell::kYesNoDefaultNo,
                            shell::kMsgConfirmReindex) == shell::kBtnYes;
}

std::string ReindexBackupPath(shell::AppState& app, std::string_view path) {
  const std::string directory = shell::DirectoryPart(path);
  for (int n = 0; n <= kMaxBackupNumber; ++n) {
    // One leftover file is enough to rule a number out: with 0.rot present but no 0.tex, 0 is
    // taken and 1 is tried, so the rename meets no file of an earlier backup.
    std::string candidate =
        shell::JoinPath(directory, std::to_string(n) + ".tex");
    bool taken = false;
    for (const char* extension : kDatabaseExtensions) {
      if (app.platform.files->Exists(
              shell::ChangeExtension(candidate, extension))) {
        taken = true;
        break;
      }
    }
    if (!taken) return candidate;
  }
  return {};
}

bool FileReindex(shell::AppState& app, DatabaseState& db) {
  if (app.platform.files == nullptr) return false;
  // These copies are needed because db is reset below, while the path, window and header must
  // outlive it.
  const std::string path = db.path;
  const shell::WindowId window = db.window;
  const TexHeader old_header = db.header;
  const std::string backup = ReindexBackupPath(app, path);
  if (backup.empty()) return false;
  // Up to here db has not been touched, so the early returns leave the caller's state as it was.
  if (!RenameDatabaseFiles(app, path, backup)) return false;

  db = DatabaseState{};
  db.path = path;
  db.window = window;
  // The new database takes these two over from the old header and writes
  // them with its first header, so that even a partial one keeps them.
  db.header.password = old_header.password;
  db.header.flags = old_header.flags;
  // The rebuild runs only on a database that was created; a failure of either step keeps the
  // backup and reports its path.
  const bool complete =
      CreateDatabase(app, db) && RebuildRecords(app, db, backup);
  if (complete) {
    DeleteDatabaseFiles(app, backup);
  } else {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk, shell::kMsgReindexAborted,
                       {backup});
  }
  return complete;
}

}  // namespace lexora::engine
