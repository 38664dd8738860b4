#ifndef LEXORA_COMMANDS_COMMAND_FILE_H_
#define LEXORA_COMMANDS_COMMAND_FILE_H_

#include <string>

#include "commands/source_lines.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// Reads a command file into one command text: lines that begin with '#' or
// ';' and empty lines are left out, the others joined with one space after
// each; `lines` learns where each of them begins. False after the text
// reader has shown why the file cannot be read.
bool ReadCommandFile(shell::AppState& app, const std::string& path,
                     std::string* text, SourceLines* lines);

// Reads a command file and runs its text as a nested run (the start-up
// file, a database's own file, FileCommand). False when the file cannot be
// read or the run failed. While it runs, messages name the file (as `path`
// gives it) and the line of the command running; a command file run from
// it names its own, and the outer one's are back afterwards.
bool RunCommandFile(shell::AppState& app, const std::string& path);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_COMMAND_FILE_H_
