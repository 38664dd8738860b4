#ifndef LEXORA_COMMANDS_LOG_COMMANDS_H_
#define LEXORA_COMMANDS_LOG_COMMANDS_H_

#include <span>

#include "commands/command_table.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// LogOn [n]: a non-zero n logs to the file, else (no argument, or 0) to
// the window; the destination turned on is then opened.
void LogOnCommand(shell::AppState& app);
// Stops both destinations; an open log window stays open.
void LogOffCommand(shell::AppState& app);
// Empties the log window when there is one.
void LogClearCommand(shell::AppState& app);
// LogOptions [flags]: sets LogFlags (decimal, or hexadecimal after 0x);
// without an argument asks with the Log Options dialog.
void LogOptionsCommand(shell::AppState& app);

// The rows of the log commands, sorted by name.
std::span<const CommandRow> LogCommandRows();
void RegisterLogCommands(CommandTable& table);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_LOG_COMMANDS_H_
