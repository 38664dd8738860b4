#ifndef LEXORA_COMMANDS_COMMAND_FILE_H_
#define LEXORA_COMMANDS_COMMAND_FILE_H_

#include <string>

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// Reads a command file into one command text: lines that begin with '#' or
// ';' and empty lines are left out, the others joined with one space after
// each. False after the text reader has shown why the file cannot be read.
bool ReadCommandFile(shell::AppState& app, const std::string& path,
                     std::string* text);

// Reads a command file and runs its text as a nested run (the start-up
// file, a database's own file, FileCommand). False when the file cannot be
// read or the run failed.
bool RunCommandFile(shell::AppState& app, const std::string& path);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_COMMAND_FILE_H_
