#ifndef LEXORA_CLI_OPTIONS_H_
#define LEXORA_CLI_OPTIONS_H_

#include <string>
#include <vector>

namespace lexora::cli {

// One thing to run after start-up, in the order the arguments gave them.
struct Action {
  enum class Kind { kCommandText, kCommandFile };
  Kind kind;
  std::string value;  // command text (as typed) or a file name (as given)
};

struct Options {
  std::vector<Action> actions;
  std::string command_line;  // the remaining arguments joined by spaces
  bool list_commands = false;
  bool version = false;
  bool help = false;
};

// Reads the arguments after the program name. Options are taken up to "--"
// or the first argument that is not one; everything from there on is the
// program's command line. False, with `error` set, on a usage error.
bool ParseOptions(const std::vector<std::string>& args, Options* options,
                  std::string* error);

extern const char kUsage[];

}  // namespace lexora::cli

#endif  // LEXORA_CLI_OPTIONS_H_
