#ifndef LEXORA_COMMANDS_COMMAND_HELP_H_
#define LEXORA_COMMANDS_COMMAND_HELP_H_

#include <span>
#include <string_view>

namespace lexora::commands {

// The help of one command of the command table, as `--help COMMAND` and the
// help of the programs print it. Texts are Windows-1252 bytes, plain ASCII,
// without line breaks: the printer wraps them to its width.
struct CommandHelp {
  const char* name;      // exactly as the command table registers it
  const char* synopsis;  // the call form: "Export([what, [from], ...])"
  const char* text;      // what it does and what its arguments mean
};

// Every row, one per registered command, sorted by name, case ignored, as
// the command table is.
std::span<const CommandHelp> CommandHelpRows();

// Case-blind binary search by command name; nullptr for a name without
// help.
const CommandHelp* FindCommandHelp(std::string_view name);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_COMMAND_HELP_H_
