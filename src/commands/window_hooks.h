#ifndef LEXORA_COMMANDS_WINDOW_HOOKS_H_
#define LEXORA_COMMANDS_WINDOW_HOOKS_H_

#include "commands/command_table.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// What the interpreter and its commands ask of the windows. The window
// models answer here; until they exist these change nothing.

// The status bar shows the state after a command sequence or menu command.
void RefreshStatusBar(shell::AppState& app);
// Posted command text runs in the database window it was posted for.
void ActivateWindowForCommand(shell::AppState& app, shell::WindowId window);
// Advise links on the last command hear of each command run.
void AdviseLastCommand(shell::AppState& app, const CommandRow& row);
// After ViewFlags changed: the frame and every database window are laid out
// again and show their current record anew.
void LayOutWindowsAgain(shell::AppState& app);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_WINDOW_HOOKS_H_
