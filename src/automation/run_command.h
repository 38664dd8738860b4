#ifndef LEXORA_AUTOMATION_RUN_COMMAND_H_
#define LEXORA_AUTOMATION_RUN_COMMAND_H_

#include <string_view>

namespace lexora::shell {
struct AppState;
}
namespace lexora::commands {
class CommandTable;
}

namespace lexora::automation {

// The longest selection Run takes as its command line.
inline constexpr size_t kMaxRunSelection = 199;

// Starts the program of `line`: the text up to the first white space is
// the program, the rest its parameters, each word one argument, with no
// command interpreter in between. A start that fails shows message 305
// with the whole line. False when nothing was started.
bool RunProgramLine(shell::AppState& app, std::string_view line);

// Run(line) and, without an argument, the current field's selection or the
// word around its caret.
void RunCommand(shell::AppState& app);

void RegisterRunCommands(commands::CommandTable& table);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_RUN_COMMAND_H_
