#include <optional>
#include <string>

#include "commands/control_commands.h"
#include "commands/interpreter.h"
#include "commands/record_values.h"
#include "platform/files.h"
#include "shell/app_state.h"

namespace lexora::commands {

namespace {

// A directory that cannot be entered leaves the current one as it was and
// shows nothing: command files go on as they always have.
void ChangeDirectory(shell::AppState& app, const std::string& path) {
  if (app.platform.files != nullptr) {
    app.platform.files->SetCurrentDirectory(path);
  }
}

}  // namespace

void Cd(shell::AppState& app) {
  const std::optional<std::string>& path = Argument(app, 1);
  if (path) ChangeDirectory(app, *path);
}

void CdApplication(shell::AppState& app) {
  std::string home = app.home_directory;
  if (home.size() > 1 && home.back() == '/') home.pop_back();
  if (!home.empty()) ChangeDirectory(app, home);
}

void CdDatabase(shell::AppState& app) {
  std::optional<std::string> directory = ActiveDatabaseDirectory(app);
  if (directory) ChangeDirectory(app, *directory);
}

}  // namespace lexora::commands
