#ifndef LEXORA_COMMANDS_CONTROL_COMMANDS_H_
#define LEXORA_COMMANDS_CONTROL_COMMANDS_H_

#include "commands/command_table.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// Adds the interpreter's own commands: Repeat, Quiet, Reply, IfStatus, the
// flag commands, FileCommand, MessageBox, SetTitle, the Cd commands,
// DeleteMenu, UserCommand, HelpAbout, the spelling commands and FileExit$.
void RegisterControlCommands(CommandTable& table);

// The handlers. Repeat's is named because the interpreter never makes it
// the last command.
void Repeat(shell::AppState& app);
void Quiet(shell::AppState& app);
void Reply(shell::AppState& app);
void IfStatus(shell::AppState& app);
void SetFlag(shell::AppState& app);
void ClearFlag(shell::AppState& app);
void ToggleFlag(shell::AppState& app);
void FileCommand(shell::AppState& app);
void MessageBox(shell::AppState& app);
void SetTitle(shell::AppState& app);
void Cd(shell::AppState& app);
void CdApplication(shell::AppState& app);
void CdDatabase(shell::AppState& app);
void DeleteMenu(shell::AppState& app);
void UserCommand(shell::AppState& app);
void HelpAbout(shell::AppState& app);
// Spelling is not part of the system: its commands do nothing.
void SpellingCommand(shell::AppState& app);
void FileExit(shell::AppState& app);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_CONTROL_COMMANDS_H_
