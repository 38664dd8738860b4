#include "commands/window_hooks.h"

#include "shell/app_state.h"

namespace lexora::commands {

void RefreshStatusBar(shell::AppState& app) { (void)app; }

void ActivateWindowForCommand(shell::AppState& app, shell::WindowId window) {
  (void)app;
  (void)window;
}

void AdviseLastCommand(shell::AppState& app, const CommandRow& row) {
  (void)app;
  (void)row;
}

void LayOutWindowsAgain(shell::AppState& app) { (void)app; }

}  // namespace lexora::commands
