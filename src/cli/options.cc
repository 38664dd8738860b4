#include "cli/options.h"

#include "shell/message_kinds.h"

namespace lexora::cli {

const char kUsage[] =
    "usage: lexora-cli [-c TEXT]... [-f FILE]... [--commands] [--version] "
    "[--help] [--] [COMMAND LINE...]\n"
    "\n"
    "Starts Lexora without windows with COMMAND LINE as its command line,\n"
    "runs each -c command text and each -f command file in the order given,\n"
    "then shuts down. Messages are printed as [NNN] text; questions are\n"
    "answered with the reply value (see the Reply command).\n"
    "\n"
    "  -c TEXT     run TEXT as command text\n"
    "  -f FILE     run the command file FILE\n"
    "  --commands  print the command table: name, menu number, flags\n"
    "  --version   print the version\n"
    "  --help      print this help\n"
    "\n"
    "Exit status: 2 for a usage error; 1 when start-up ended, a command\n"
    "text or command file failed (an unknown command, a missing ')', a file\n"
    "that cannot be read), or an error message was raised, also one that\n"
    "[ ] or Quiet kept from being printed; 0 otherwise. Questions, notices\n"
    "and cancelled dialogs do not count, except 329 (the disk is full) and\n"
    "413 (the index is busy) when the answer gives up rather than tries\n"
    "again. The error messages are:\n" LEXORA_ERROR_MESSAGE_RANGES;

bool ParseOptions(const std::vector<std::string>& args, Options* options,
                  std::string* error) {
  size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg == "-c" || arg == "-f") {
      if (i + 1 >= args.size()) {
        *error = "option " + arg + " needs a value";
        return false;
      }
      options->actions.push_back({arg == "-c" ? Action::Kind::kCommandText
                                              : Action::Kind::kCommandFile,
                                  args[++i]});
    } else if (arg == "--commands") {
      options->list_commands = true;
    } else if (arg == "--version") {
      options->version = true;
    } else if (arg == "--help" || arg == "-h") {
      options->help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      *error = "unknown option " + arg;
      return false;
    } else {
      break;
    }
  }
  for (; i < args.size(); ++i) {
    if (!options->command_line.empty()) options->command_line += ' ';
    options->command_line += args[i];
  }
  return true;
}

}  // namespace lexora::cli
