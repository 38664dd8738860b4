#ifndef LEXORA_COMMANDS_FILE_COMMANDS_H_
#define LEXORA_COMMANDS_FILE_COMMANDS_H_

#include <string>

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

class CommandTable;

// FileNew, FileOpen, File1 to File4, FileClose, FileSaveCopyAs and
// FileDelete.
void RegisterFileCommands(CommandTable& table);

// The path a command argument names: extension "tex", made absolute
// against the current directory, its case kept.
std::string DatabasePathFromArgument(shell::AppState& app,
                                     const std::string& argument);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_FILE_COMMANDS_H_
