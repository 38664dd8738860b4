/*
 * Carries out the commands that create, open, close, copy and delete databases, and picks the
 * databases out of a set of dropped files. Most commands first settle on one absolute path, from
 * their argument or from a dialog, then ask whether a window already holds that database, and only
 * afterwards touch files or open a window. That order matters, because creating and copying first
 * delete the files at the target, which must not belong to an open window. The window steps come
 * from database_windows.h, and the recent files in the settings are the state shared between the
 * commands.
 */
#include "program/file_commands.h"

#include <optional>
#include <string_view>

#include "commands/command_table.h"
#include "commands/file_dialog.h"
#include "commands/interpreter.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "platform/files.h"
#include "program/database_windows.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/text.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/mru.h"

namespace lexora::program {
namespace {

using shell::DatabaseWindow;
using Kind = commands::FileDialogModel::Kind;

// The database a command works on: its argument, or the file dialog.
bool ChoosePath(shell::AppState& app, Kind kind, unsigned title,
                bool read_only_box, std::string* path, bool* read_only) {
  // An argument suppresses the dialog and leaves `read_only` as the caller set it. A cancelled
  // dialog returns false with `path` untouched, and the callers then stop without a message.
  if (commands::ArgumentCount(app) >= 1) {
    *path = DatabasePathFromArgument(app, *commands::Argument(app, 1));
    return true;
  }
  std::string chosen;
  if (!commands::ChooseDatabaseFile(app, kind, title, read_only_box, &chosen,
                                    read_only)) {
    return false;
  }
  *path = DatabasePathFromArgument(app, chosen);
  return true;
}

// A database that is open already is brought to the top with a beep
// instead; true then.
bool BringOpenDatabaseToTop(shell::AppState& app, const std::string& path,
                            bool to_front_of_mru) {
  // A window's title is the path of its database, so the title serves as the key here, and
  // FileSaveCopyAs reads its source path from it too.
  DatabaseWindow* window = app.frame.FindByTitle(path);
  if (window == nullptr) return false;
  if (app.platform.ui != nullptr) {
    app.platform.ui->Beep(platform::Beep::kExclamation);
  }
  ActivateDatabaseWindow(app, *window);
  // Opening from a recent file slot passes false, so the order of that list stays as it is when
  // the database is merely brought to the top.
  if (to_front_of_mru) shell::MoveToFrontOfMru(app.settings.mru_files, path);
  return true;
}

// Whatever closes the message other than Yes counts as a refusal, so the callers leave the
// existing files alone.
bool Confirm(shell::AppState& app, unsigned message, const std::string& path) {
  return shell::ShowMessage(app, shell::kFrameWindow, shell::kYesNoDefaultNo,
                            message, {path}) == shell::kBtnYes;
}

// Arguments count from 1. A missing argument and "0" both give false, while "1" gives true.
bool NumberArgument(shell::AppState& app, int i) {
  const std::optional<std::string>& argument = commands::Argument(app, i);
  return argument.has_value() && shell::ParseNumber(*argument) != 0;
}

void FileNew(shell::AppState& app) {
  std::string path;
  if (!ChoosePath(app, Kind::kSave, shell::kTextFileNewTitle, false, &path,
                  nullptr)) {
    return;
  }
  // Must come before the deletion below: a database with a window has files in use, so the command
  // ends here and only shows that window.
  if (BringOpenDatabaseToTop(app, path, true)) return;
  if (engine::DatabaseExists(app, path)) {
    if (!Confirm(app, shell::kMsgAlreadyExists, path)) return;
    // OpenDatabaseWindow opens a file that exists and creates one that does not, so the old files
    // have to go for the new database to start empty.
    engine::DeleteDatabaseFiles(app, path);
  }
  OpenDatabaseWindow(app, path, false);
}

}  // namespace

bool OpenDatabaseFile(shell::AppState& app, const std::string& path,
                      bool read_only) {
  if (BringOpenDatabaseToTop(app, path, true)) return true;
  // Has to precede OpenDatabaseWindow, which would create a database at a path where no file
  // exists.
  if (!engine::CheckDatabaseFile(app, path)) return false;
  return OpenDatabaseWindow(app, path, read_only) != nullptr;
}

std::vector<std::string> DroppedDatabases(
    const std::vector<std::string>& paths) {
  constexpr std::string_view kExtension = ".tex";
  std::vector<std::string> databases;
  for (const std::string& path : paths) {
    // A name that is all extension (".tex") has none: its dot leads it.
    std::string_view name(path);
    if (size_t slash = name.rfind('/'); slash != std::string_view::npos) {
      name.remove_prefix(slash + 1);
    }
    // The name must be longer than the four characters of the extension: "/a/b.tex" leaves "b.tex"
    // and is kept, "/a/.tex" leaves ".tex" and is dropped, and "/a/b.TEX" fails the exact
    // comparison. Kept paths stay whole and in the order they came.
    if (name.size() > kExtension.size() && name.ends_with(kExtension)) {
      databases.push_back(path);
    }
  }
  return databases;
}

namespace {

void FileOpen(shell::AppState& app) {
  std::string path;
  bool read_only = false;
  if (!ChoosePath(app, Kind::kOpen, shell::kTextFileOpenTitle, true, &path,
                  &read_only)) {
    return;
  }
  // A second argument implies a first, so the dialog was skipped and its check box cannot be
  // overruled here.
  if (commands::ArgumentCount(app) >= 2) read_only = NumberArgument(app, 2);
  OpenDatabaseFile(app, path, read_only);
}

void OpenRecentFile(shell::AppState& app, int slot) {
  // A copy, not a reference: opening the database reorders the recent files, and the slot could
  // then hold another path.
  const std::string path = app.settings.mru_files[slot];
  if (path.empty()) return;
  if (BringOpenDatabaseToTop(app, path, false)) return;
  // A listed file may have been deleted since. OpenDatabaseWindow would create it anew, so the
  // absence is reported here instead.
  if (!app.platform.files->Exists(path)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return;
  }
  if (!engine::CheckDatabaseFile(app, path)) return;
  OpenDatabaseWindow(app, path, false);
}

void File1(shell::AppState& app) { OpenRecentFile(app, 0); }
void File2(shell::AppState& app) { OpenRecentFile(app, 1); }
void File3(shell::AppState& app) { OpenRecentFile(app, 2); }
void File4(shell::AppState& app) { OpenRecentFile(app, 3); }

void FileClose(shell::AppState& app) {
  // An argument outranks the keyboard: with "0" only the active window closes, even while Shift is
  // held.
  bool all = commands::ArgumentCount(app) >= 1 ? NumberArgument(app, 1)
                                               : commands::ShiftHeld(app);
  if (all) {
    CloseAllDatabaseWindows(app);
  } else if (DatabaseWindow* window = shell::ActiveWindow(app)) {
    CloseDatabaseWindow(app, *window);
  }
}

void FileSaveCopyAs(shell::AppState& app) {
  DatabaseWindow* window = shell::ActiveWindow(app);
  if (window == nullptr || window->database().abandoned()) return;
  std::string target;
  if (!ChoosePath(app, Kind::kSave, shell::kTextSaveCopyAsTitle, false, &target,
                  nullptr)) {
    return;
  }
  // Covers the source as well: when the target is the database being copied, its own window is
  // found and nothing gets deleted.
  if (BringOpenDatabaseToTop(app, target, true)) return;
  if (engine::DatabaseExists(app, target)) {
    if (!Confirm(app, shell::kMsgAlreadyExists, target)) return;
    // The files of the database being replaced go first, so that none of
    // them (a saved hit list, a lock file) is taken for part of the copy.
    engine::DeleteDatabaseFiles(app, target);
  }
  // Title and read-only state are copied out now, because closing destroys the window and both are
  // needed to open the source again.
  const std::string source = window->title();
  bool read_only = window->database().read_only();
  // Closed first, so that everything is on disk.
  CloseDatabaseWindow(app, *window);
  engine::CopyDatabaseFiles(app, source, target);
  OpenDatabaseWindow(app, source, read_only);
}

void FileDelete(shell::AppState& app) {
  std::string path;
  if (!ChoosePath(app, Kind::kOpen, shell::kTextDeleteDatabaseTitle, false,
                  &path, nullptr)) {
    return;
  }
  // An open database cannot be deleted.
  if (BringOpenDatabaseToTop(app, path, true)) return;
  // A database that does not exist raises no question, but the steps below still run, so a stale
  // entry leaves the recent files.
  if (engine::DatabaseExists(app, path) &&
      !Confirm(app, shell::kMsgConfirmDelete, path)) {
    return;
  }
  engine::DeleteDatabaseFiles(app, path);
  shell::RemoveFromMru(app.settings.mru_files, path);
}

// Each row gives the name, the menu number, the flags and the function. The rows stay in
// alphabetical order, as the command reference lists them in table order. FileSaveCopyAs is
// exclusive, so it is refused while the database is shared.
constexpr commands::CommandRow kFileCommands[] = {
    {"File1", 1020, 0, &File1},
    {"File2", 1021, 0, &File2},
    {"File3", 1022, 0, &File3},
    {"File4", 1023, 0, &File4},
    {"FileClose", 1005, 0, &FileClose},
    {"FileDelete", 1006, 0, &FileDelete},
    {"FileNew", 1001, 0, &FileNew},
    {"FileOpen", 1002, 0, &FileOpen},
    {"FileSaveCopyAs", 1004, commands::kCommandExclusive, &FileSaveCopyAs},
};

}  // namespace

std::string DatabasePathFromArgument(shell::AppState& app,
                                     const std::string& argument) {
  return shell::UserFilePath(app, shell::ChangeExtension(argument, "tex"));
}

void RegisterFileCommands(commands::CommandTable& table) {
  table.Add(kFileCommands);
}

}  // namespace lexora::program
