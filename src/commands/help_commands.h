#ifndef LEXORA_COMMANDS_HELP_COMMANDS_H_
#define LEXORA_COMMANDS_HELP_COMMANDS_H_

#include "commands/command_table.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// HelpContents, HelpIndex and HelpHelp open their pages of the help;
// HelpContext(file, context) opens a help file of its own when `file`
// names one that exists, else the system's help at the context number.
void HelpContents(shell::AppState& app);
void HelpIndex(shell::AppState& app);
void HelpHelp(shell::AppState& app);
void HelpContext(shell::AppState& app);

void RegisterHelpCommands(CommandTable& table);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_HELP_COMMANDS_H_
