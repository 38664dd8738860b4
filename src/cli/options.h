#ifndef LEXORA_CLI_OPTIONS_H_
#define LEXORA_CLI_OPTIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::cli {

// One thing to run after start-up, in the order the arguments gave them.
struct Action {
  enum class Kind {
    kCommandText,  // value: command text as typed
    kCommandFile,  // value: a file name as given
    kFind,         // value: a query; its hits are printed
    kDescribe,     // the record types and fields of the active database
  };
  Kind kind;
  std::string value;
};

// How --find prints the records it found.
struct FindOutput {
  enum class Method { kNatural, kComma, kTab, kFields, kFormatFile };
  Method method = Method::kNatural;
  std::string format_file;  // with kFormatFile
  bool count_only = false;  // --count: the number of hits alone
};

struct Options {
  std::vector<Action> actions;
  std::string command_line;  // the arguments that are no option, joined
  FindOutput find_output;
  bool interactive = false;
  bool serve = false;  // answers other programs until a command ends it
  bool list_commands = false;
  bool version = false;
  bool help = false;
  std::string help_command;  // --help COMMAND
};

// Reads the arguments after the program name. Options may come anywhere;
// "--" ends them, and every argument that is no option belongs to the
// program's command line, in order. False, with `error` set, on a usage
// error.
bool ParseOptions(const std::vector<std::string>& args, Options* options,
                  std::string* error);

// Sets how --find prints from a --format value: natural, csv, tab or the
// name of an export format file (.exp). False, with `error` set, for any
// other value.
bool SetFindFormat(std::string_view value, FindOutput* output,
                   std::string* error);

// Whether the run reads command lines from the terminal: asked for with -i,
// or nothing to do (nor --serve) was given while standard input is a
// terminal.
bool WantsInteractive(const Options& options, bool stdin_is_terminal);

extern const char kUsage[];

}  // namespace lexora::cli

#endif  // LEXORA_CLI_OPTIONS_H_
