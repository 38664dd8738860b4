#include "commands/maintenance_commands.h"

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

namespace lexora::commands {
namespace {

engine::DatabaseState* Usable(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || db->abandoned()) return nullptr;
  return db;
}

constexpr uint16_t kExclusive = kCommandExclusive;

constexpr CommandRow kMaintenanceRows[] = {
    {"FileOptions", 1012, 0, engine::RunFileOptionsDialog},
    {"FilePassword", 1011, kExclusive, FilePasswordCommand},
    {"FileReindex", 1007, kExclusive, FileReindexCommand},
    {"ModifyTexHeader", kNoMenu, kCommandHidden, ModifyTexHeaderCommand},
    {"RecordUndelete", 1509, kExclusive, RecordUndeleteCommand},
};

}  // namespace

void RegisterMaintenanceCommands(CommandTable& table) {
  table.Add(kMaintenanceRows);
}

void FilePasswordCommand(shell::AppState& app) {
  if (engine::DatabaseState* db = Usable(app))
    engine::RunChangePassword(app, *db);
}

void RecordUndeleteCommand(shell::AppState& app) {
  engine::DatabaseState* db = Usable(app);
  if (db == nullptr || !db->free_space || !engine::CanChange(app, *db)) return;
  std::optional<int> choice;
  if (std::optional<std::string> argument = FirstArgument(app)) {
    choice = shell::ParseSigned(*argument);
  }
  engine::RunUndelete(app, *db, choice);
}

void ModifyTexHeaderCommand(shell::AppState& app) {
  std::optional<std::string> argument = FirstArgument(app);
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
  engine::RunModifyTexHeader(app, path, false);
}

void FileReindexCommand(shell::AppState& app) {
  engine::DatabaseState* db = Usable(app);
  if (db == nullptr || !engine::ConfirmReindex(app, *db)) return;
  if (app.leave_record != nullptr && !app.leave_record(app, *db)) return;
  engine::CloseDatabase(app, *db);
  if (engine::FileReindex(app, *db) || db->tex_file != nullptr ||
      db->abandoned()) {
    return;
  }
  // Nothing was renamed: the database is still there, as it was.
  const std::string path = db->path;
  const shell::WindowId window = db->window;
  *db = engine::DatabaseState{};
  db->path = path;
  db->window = window;
  engine::OpenDatabase(app, *db);
}

}  // namespace lexora::commands
