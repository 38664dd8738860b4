#ifndef LEXORA_SHELL_LOG_COMMANDS_H_
#define LEXORA_SHELL_LOG_COMMANDS_H_

#include <span>

#include "commands/command_table.h"

namespace lexora::shell {

struct AppState;

// LogOn [n]: a non-zero n logs to the file, else (no argument, or 0) to
// the window; the destination turned on is then opened.
void LogOnCommand(AppState& app);
// Stops both destinations; an open log window stays open.
void LogOffCommand(AppState& app);
// Empties the log window when there is one.
void LogClearCommand(AppState& app);
// LogOptions [flags]: sets LogFlags (decimal, or hexadecimal after 0x);
// without an argument asks with the Log Options dialog.
void LogOptionsCommand(AppState& app);

// The rows of the log commands, sorted by name.
std::span<const commands::CommandRow> LogCommandRows();
void RegisterLogCommands(commands::CommandTable& table);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_LOG_COMMANDS_H_
