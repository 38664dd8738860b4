#ifndef LEXORA_PROGRAM_FILE_COMMANDS_H_
#define LEXORA_PROGRAM_FILE_COMMANDS_H_

#include <string>
#include <vector>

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

// Opens the database at `path` (absolute, with its extension) as FileOpen
// does once it has its path: a database open already comes to the top with
// a beep; a file that is no database shows its message. True when its
// window is there.
bool OpenDatabaseFile(shell::AppState& app, const std::string& path,
                      bool read_only);

// Of files dropped on the frame, those that are databases: the names that
// end in the record file's extension (".tex", compared exactly).
std::vector<std::string> DroppedDatabases(
    const std::vector<std::string>& paths);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_FILE_COMMANDS_H_
