/*
 * Implements the commands that arrange, resize and close windows and that change how the active
 * database is viewed. Each handler reads its optional argument from the interpreter state in
 * AppState, then passes the work to the frame model, the database windows or the view options
 * code. The table at the end ties command names and menu numbers to the handlers.
 */
#include "program/window_commands.h"

#include <optional>
#include <string>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "program/database_windows.h"
#include "program/view_options_model.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/text.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/status_bar.h"

namespace lexora::program {
namespace {

// A non-zero number in the first argument; without one, Shift held.
bool ArgumentOrShift(shell::AppState& app) {
  // A given argument wins over the keyboard: with 0, the result is false even while Shift is held.
  // The count is checked before the argument is dereferenced.
  if (commands::ArgumentCount(app) >= 1)
    return shell::ParseNumber(*commands::Argument(app, 1)) != 0;
  return commands::ShiftHeld(app);
}

// Unlike ArgumentOrShift, this ignores Shift, so a missing argument means false.
bool NonZeroArgument(shell::AppState& app) {
  return commands::ArgumentCount(app) >= 1 &&
         shell::ParseNumber(*commands::Argument(app, 1)) != 0;
}

void Arrange(shell::AppState& app, shell::Arrangement arrangement) {
  app.frame.Arrange(arrangement, app.settings.view_flags);
}

void WindowCascade(shell::AppState& app) {
  Arrange(app, shell::Arrangement::kCascade);
}
void WindowTileHorz(shell::AppState& app) {
  Arrange(app, shell::Arrangement::kTileHorizontally);
}
void WindowTileVert(shell::AppState& app) {
  Arrange(app, shell::Arrangement::kTileVertically);
}
// WindowTile 1 tiles horizontally and WindowTile 0 vertically; without an argument, holding Shift
// picks horizontal.
void WindowTile(shell::AppState& app) {
  Arrange(app, ArgumentOrShift(app) ? shell::Arrangement::kTileHorizontally
                                    : shell::Arrangement::kTileVertically);
}

void WindowCloseAll(shell::AppState& app) { CloseAllDatabaseWindows(app); }

// The frame with a non-zero argument, otherwise the active database window.
void ChangeShowState(shell::AppState& app, shell::ShowState state) {
  // The frame branch needs no database window; the other one does nothing when none is active.
  if (NonZeroArgument(app)) {
    app.frame.frame_show_state = state;
    return;
  }
  if (shell::DatabaseWindow* window = shell::ActiveWindow(app)) {
    app.frame.SetShowState(*window, state);
    shell::RefreshStatus(app);
  }
}

void Minimize(shell::AppState& app) {
  ChangeShowState(app, shell::ShowState::kMinimized);
}
void Maximize(shell::AppState& app) {
  ChangeShowState(app, shell::ShowState::kMaximized);
}
void Restore(shell::AppState& app) {
  ChangeShowState(app, shell::ShowState::kNormal);
}

// An argument sets the view (non-zero for source) and no argument toggles it. Naming the view
// already shown still leaves and reloads the record, since SetSourceView does not compare.
void ViewMode(shell::AppState& app) {
  shell::DatabaseWindow* window = shell::ActiveWindow(app);
  if (window == nullptr ||
      (shell::MenuState(app) & shell::kStateCanChange) == 0)
    return;
  bool source = commands::ArgumentCount(app) >= 1
                    ? shell::ParseNumber(*commands::Argument(app, 1)) != 0
                    : !window->source_view();
  SetSourceView(app, source);
}

// The model lives only for this call, so Cancel discards the edited copy with it.
void ViewOptions(shell::AppState& app) {
  if (app.platform.ui == nullptr) return;
  ViewOptionsModel dialog(app);
  if (app.platform.ui->RunDialog(dialog)) dialog.Apply(app);
}

// WindowTile and WindowTileVert share menu number 1602. Start-up deletes menu items by number, so
// a run flag refusing either row would remove the item for both.
constexpr commands::CommandRow kWindowCommands[] = {
    {"Maximize", commands::kNoMenu, 0, &Maximize},
    {"Minimize", commands::kNoMenu, 0, &Minimize},
    {"Restore", commands::kNoMenu, 0, &Restore},
    {"ViewMode", 1321, 0, &ViewMode},
    {"ViewOptions", 1313, 0, &ViewOptions},
    {"WindowCascade", 1603, 0, &WindowCascade},
    {"WindowCloseAll", 1604, 0, &WindowCloseAll},
    {"WindowTile", 1602, 0, &WindowTile},
    {"WindowTileHorz", 1601, 0, &WindowTileHorz},
    {"WindowTileVert", 1602, 0, &WindowTileVert},
};

}  // namespace

void RegisterWindowCommands(commands::CommandTable& table) {
  table.Add(kWindowCommands);
}

}  // namespace lexora::program
