/*
 * Turns the program's arguments into an Options value and decides whether a prompt follows.
 * ParseOptions goes through them once from left to right: things to run are appended to actions in
 * their order, switches set flags, and what is no option is joined into the command line for
 * start-up. Nothing is run or opened here, so a usage error is known before the program starts up.
 * SetFindFormat also serves the prompt's .format.
 */
#include "cli/options.h"

#include <optional>
#include <string_view>

#include "shell/message_kinds.h"

namespace lexora::cli {

// The last piece is a macro from message_kinds.h that joins the literal, so the list of error
// messages is kept there and not in this text.
const char kUsage[] =
    "usage: lexora-cli [OPTION]... [--] [SWITCHES] [@HOME] [DATABASE "
    "[SEARCH...]]\n"
    "\n"
    "Lexora without windows. It starts up as the desktop program does, opens\n"
    "DATABASE (its extension becomes .tex) and runs SEARCH on it as Find\n"
    "does, runs the options below in the order given, then shuts down.\n"
    "Messages are printed as [NNN] text; questions are answered with the\n"
    "reply value (see the Reply command). SWITCHES is a group such as [nL]:\n"
    "n shared mode, l log to a file, L log window, q quick start.\n"
    "\n"
    "  -c, --command TEXT  run TEXT as command text\n"
    "  -f, --file FILE     run the command file FILE\n"
    "  --find QUERY        search the active database for QUERY and print\n"
    "                      the records found on standard output\n"
    "  --format FORMAT     how --find prints records: natural (the default),\n"
    "                      fields (one field a line, to read), csv, tab,\n"
    "                      or an export format file (.exp)\n"
    "  --count             --find prints the number of records found only\n"
    "  --describe          print the record types of the active database,\n"
    "                      with their fields and the fields' types\n"
    "  -i, --interactive   read command lines from the terminal, with line\n"
    "                      editing and history (the default when standard\n"
    "                      input is a terminal and nothing else is given)\n"
    "  --serve             after the options above, answer other programs\n"
    "                      on the session bus as org.lexora.Lexora and\n"
    "                      org.lexora.qLex (docs/automation.md) until\n"
    "                      Ctrl-C or SIGTERM, which shut down in order\n"
    "  --commands          print the command table: name, menu number, "
    "flags\n"
    "  --help [COMMAND]    print this help, or a command's arguments and\n"
    "                      what it does\n"
    "  --version           print the version\n"
    "\n"
    "Examples:\n"
    "  lexora-cli -c 'FileNew(pkgs) Import(9, \"/var/lib/dpkg/status\", \"\", "
    "Default)'\n"
    "  lexora-cli pkgs --find 'cryptographic & library' --count\n"
    "  lexora-cli pkgs --find 'crypt*' --format csv > crypt.csv\n"
    "  lexora-cli pkgs editor -c 'Export(2, 0, 0, \"\", \"-\", 0, 3)'\n"
    "\n"
    "Exit status: 2 for a usage error; 1 when start-up ended, a command\n"
    "text or command file failed (an unknown command, a missing ')', a file\n"
    "that cannot be read), or an error message was raised, also one that\n"
    "[ ] or Quiet kept from being printed; 0 otherwise. Questions, notices\n"
    "and cancelled dialogs do not count, except 329 (the disk is full) and\n"
    "413 (the index is busy) when the answer gives up rather than tries\n"
    "again. The error messages are:\n" LEXORA_ERROR_MESSAGE_RANGES;

bool SetFindFormat(std::string_view value, FindOutput* output,
                   std::string* error) {
  using Method = FindOutput::Method;
  if (value == "natural") {
    output->method = Method::kNatural;
  } else if (value == "csv") {
    output->method = Method::kComma;
  } else if (value == "tab") {
    output->method = Method::kTab;
  } else if (value == "fields") {
    // Something must stand before the extension: "a.exp" passes and ".exp" alone does not. The
    // comparison is case-sensitive, and whether the file exists is not looked at here.
    output->method = Method::kFields;
  } else if (value.size() > 4 && value.substr(value.size() - 4) == ".exp") {
    output->method = Method::kFormatFile;
    output->format_file = std::string(value);
  } else {
    *error = "unknown format '" + std::string(value) +
             "' (natural, fields, csv, tab or an .exp file)";
    // The output is left as it was, so after a mistyped .format the prompt goes on with the format
    // it had.
    return false;
  }
  return true;
}

bool ParseOptions(const std::vector<std::string>& args, Options* options,
                  std::string* error) {
  std::vector<std::string> words;
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument count as words. The size test also keeps arg[0] from being
    // read on an empty string.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // "--name=value" gives the value in the same argument.
    std::string name = arg;
    std::optional<std::string> inline_value;
    // Only the first equals sign divides: "--find=a=b" gives the name "--find" and the value
    // "a=b". Short options are not split, so "-c=x" stays whole and ends as unknown.
    if (size_t equals = arg.find('=');
        arg.starts_with("--") && equals != std::string::npos) {
      name = arg.substr(0, equals);
      inline_value = arg.substr(equals + 1);
    }
    // Fetches the value of the current option, from the same argument if it was given there and
    // otherwise from the next one.
    auto value = [&](std::string* out) {
      // An optional tells "--find=", whose value is empty, from "--find", which takes the next
      // argument.
      if (inline_value) {
        *out = *inline_value;
        return true;
      }
      // The next argument is taken whatever it looks like: "--find --count" searches for
      // "--count". Moving i on keeps the loop from reading it again as an option.
      if (i + 1 >= args.size()) {
        *error = "option " + name + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string text;
    if (name == "-c" || name == "--command") {
      if (!value(&text)) return false;
      options->actions.push_back({Action::Kind::kCommandText, text});
    } else if (name == "-f" || name == "--file") {
      if (!value(&text)) return false;
      options->actions.push_back({Action::Kind::kCommandFile, text});
    } else if (name == "--find") {
      if (!value(&text)) return false;
      options->actions.push_back({Action::Kind::kFind, text});
    } else if (name == "--format") {
      // There is one find_output for the whole run, so the last --format holds for every --find,
      // also for those before it. The same goes for --count.
      if (!value(&text) || !SetFindFormat(text, &options->find_output, error)) {
        return false;
      }
    } else if (name == "--count" && !inline_value) {
      options->find_output.count_only = true;
    } else if (name == "--describe" && !inline_value) {
      options->actions.push_back({Action::Kind::kDescribe, ""});
    } else if ((name == "-i" || name == "--interactive") && !inline_value) {
      options->interactive = true;
    } else if (name == "--serve" && !inline_value) {
      options->serve = true;
    } else if (name == "--commands" && !inline_value) {
      options->list_commands = true;
    } else if (name == "--version" && !inline_value) {
      options->version = true;
    } else if (name == "--help" || name == "-h") {
      options->help = true;
      // A command name may follow.
      if (inline_value) {
        options->help_command = *inline_value;
      } else if (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
        options->help_command = args[++i];
      }
    } else {
      *error = "unknown option " + arg;
      // What was read before this argument stays in options, so after false they must not be used.
      return false;
    }
  }
  for (const std::string& word : words) {
    // One space goes between words, and the shell's quoting is gone by now: pkgs 'red fox' and
    // pkgs red fox both give "pkgs red fox".
    if (!options->command_line.empty()) options->command_line += ' ';
    options->command_line += word;
  }
  return true;
}

bool WantsInteractive(const Options& options, bool stdin_is_terminal) {
  // An explicit -i wins over --serve and needs no terminal, so lines can also come from a pipe.
  if (options.interactive) return true;
  if (options.serve) return false;
  // Only actions count as something to do: a database name alone still leads to the prompt, with
  // that database opened first.
  return stdin_is_terminal && options.actions.empty();
}

}  // namespace lexora::cli
