#ifndef LEXORA_PROGRAM_FILE_COMMANDS_H_
#define LEXORA_PROGRAM_FILE_COMMANDS_H_

#include <string>

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {
class CommandTable;
}

namespace lexora::program {

// FileNew, FileOpen, File1 to File4, FileClose, FileSaveCopyAs and
// FileDelete.
void RegisterFileCommands(commands::CommandTable& table);

// The path a command argument names: extension "tex", made absolute
// against the current directory, its case kept.
std::string DatabasePathFromArgument(shell::AppState& app,
                                     const std::string& argument);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_FILE_COMMANDS_H_
