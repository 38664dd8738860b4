#ifndef LEXORA_CLI_COMMAND_HELP_PRINT_H_
#define LEXORA_CLI_COMMAND_HELP_PRINT_H_

#include <cstdio>
#include <string>

namespace lexora::cli {

// A command's arguments and what it does, for --help COMMAND and .help;
// false, with a line on `errors`, for a name that is no command.
bool PrintCommandHelp(const std::string& name, std::FILE* out,
                      std::FILE* errors);

// The command names, several a line.
void PrintCommandNames(std::FILE* out);

}  // namespace lexora::cli

#endif  // LEXORA_CLI_COMMAND_HELP_PRINT_H_
