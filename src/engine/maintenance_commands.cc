/*
 * Registers the database upkeep commands and holds the handlers for most of them. Each handler
 * first checks that its command can run now, returning without effect or with a beep when it
 * cannot, and then passes the work to the matching model or reindex code. Reindexing is the one
 * that goes further: it closes the active database, and opens it again itself if the reindex did
 * not go through.
 */
#include "engine/maintenance_commands.h"

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "engine/change_password_model.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/file_options_model.h"
#include "engine/reindex.h"
#include "engine/tex_header_model.h"
#include "engine/undelete_model.h"
#include "shell/app_state.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::engine {
namespace {

// Null both when no database is active and when the active one is abandoned, so callers need a
// single test.
DatabaseState* Usable(shell::AppState& app) {
  DatabaseState* db = app.active_database;
  if (db == nullptr || db->abandoned()) return nullptr;
  return db;
}

constexpr uint16_t kExclusive = commands::kCommandExclusive;

constexpr commands::CommandRow kMaintenanceRows[] = {
    {"FileOptions", 1012, 0, RunFileOptionsDialog},
    {"FilePassword", 1011, kExclusive, FilePasswordCommand},
    {"FileReindex", 1007, kExclusive, FileReindexCommand},
    {"ModifyTexHeader", commands::kNoMenu, commands::kCommandHidden,
     ModifyTexHeaderCommand},
    {"RecordUndelete", 1509, kExclusive, RecordUndeleteCommand},
};

}  // namespace

void RegisterMaintenanceCommands(commands::CommandTable& table) {
  table.Add(kMaintenanceRows);
}

void FilePasswordCommand(shell::AppState& app) {
  if (DatabaseState* db = Usable(app)) RunChangePassword(app, *db);
}

void RecordUndeleteCommand(shell::AppState& app) {
  DatabaseState* db = Usable(app);
  if (db == nullptr || !db->free_space || !CanChange(app, *db)) return;
  // Stays empty when the command came without an argument, which RunUndelete receives as no choice
  // made.
  std::optional<int> choice;
  if (std::optional<std::string> argument = commands::FirstArgument(app)) {
    choice = shell::ParseSigned(*argument);
  }
  RunUndelete(app, *db, choice);
}

void ModifyTexHeaderCommand(shell::AppState& app) {
  std::optional<std::string> argument = commands::FirstArgument(app);
  // Choosing the file in the Open dialog belongs to the file dialogs; the
  // command works on a path it is given.
  if (!argument || app.platform.files == nullptr) return;
  std::string path =
      shell::UserFilePath(app, shell::ChangeExtension(*argument, "tex"));
  // An open database's header is its own until it closes.
  if (app.active_database != nullptr && app.active_database->path == path) {
    if (app.platform.ui != nullptr) {
      app.platform.ui->Beep(platform::Beep::kDefault);
    }
    return;
  }
  RunModifyTexHeader(app, path, false);
}

void FileReindexCommand(shell::AppState& app) {
  DatabaseState* db = Usable(app);
  if (db == nullptr || !ConfirmReindex(app, *db)) return;
  // Both this hook and the confirmation can still stop the command, so they come before the close;
  // an unset hook counts as consent.
  if (app.leave_record != nullptr && !app.leave_record(app, *db)) return;
  CloseDatabase(app, *db);
  if (FileReindex(app, *db) || db->tex_file != nullptr || db->abandoned()) {
    return;
  }
  // Nothing was renamed: the database is still there, as it was.
  const std::string path = db->path;
  // Copied out first, because the assignment below resets the whole state, these two fields
  // included, and OpenDatabase is to start from a fresh state that still has its path and window.
  const shell::WindowId window = db->window;
  *db = DatabaseState{};
  db->path = path;
  db->window = window;
  OpenDatabase(app, *db);
}

}  // namespace lexora::engine
