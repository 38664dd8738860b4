#ifndef LEXORA_CLI_INTERACTIVE_H_
#define LEXORA_CLI_INTERACTIVE_H_

#include <string>

#include "cli/options.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::cli {

// What one line typed at the prompt asks for.
struct PromptLine {
  enum class Kind {
    kNothing,   // empty, or only white space
    kCommand,   // command text to run
    kHelp,      // .help [COMMAND]
    kFind,      // .find QUERY
    kCount,     // .count QUERY
    kFormat,    // .format FORMAT
    kDescribe,  // .describe
    kCommands,  // .commands
    kQuit,      // .quit or .exit
    kUnknown,   // a dot word that is none of these
  };
  Kind kind = Kind::kNothing;
  std::string text;  // the command text, or what follows the dot word
};

PromptLine ReadPromptLine(const std::string& line);

// The lines of .help without a command name.
extern const char kPromptHelp[];

// Reads lines from the terminal until .quit or the end of input, with line
// editing and a history kept in the settings directory, and runs each.
// False when a command failed.
bool RunInteractive(shell::AppState& app, FindOutput output);

}  // namespace lexora::cli

#endif  // LEXORA_CLI_INTERACTIVE_H_
