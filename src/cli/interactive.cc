/*
 * Runs the prompt: each line typed is sorted by ReadPromptLine into command text or a dot word,
 * and RunInteractive carries it out and asks again. Typed text is UTF-8 and is converted to
 * Windows-1252 on its way to the interpreter. The loop ends at the end of input or once
 * quit_requested is set, which a command can do as well as .quit. Interrupts are ignored while a
 * line is being edited and handled while it runs.
 */
#include "cli/interactive.h"

#include <editline/readline.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/command_help_print.h"
#include "cli/find_output.h"
#include "cli/interrupt.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/charset_1252.h"
#include "shell/app_state.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::cli {

const char kPromptHelp[] =
    "Type command text (for example Find(word) or FileOpen(notes)) and press\n"
    "Enter to run it; the up and down arrows step through earlier lines.\n"
    "  .help [COMMAND]  this help, or a command's arguments and what it does\n"
    "  .find QUERY      search the active database and print the records\n"
    "  .count QUERY     search and print the number of records found\n"
    "  .format FORMAT   how .find prints: natural, fields, csv, tab or .exp\n"
    "  .describe        the record types and fields of the active database\n"
    "  .commands        the names of every command\n"
    "  .quit            leave (as does Ctrl-D)\n";

namespace {

struct DotWord {
  std::string_view word;
  PromptLine::Kind kind;
};

// Words must match whole and in lower case. A new one needs a row here, a Kind, a case in
// RunInteractive and a line in kPromptHelp.
constexpr DotWord kDotWords[] = {
    {"commands", PromptLine::Kind::kCommands},
    {"count", PromptLine::Kind::kCount},
    {"describe", PromptLine::Kind::kDescribe},
    {"exit", PromptLine::Kind::kQuit},
    {"find", PromptLine::Kind::kFind},
    {"format", PromptLine::Kind::kFormat},
    {"help", PromptLine::Kind::kHelp},
    {"quit", PromptLine::Kind::kQuit},
};

std::string Prompt(const shell::AppState& app) {
  if (app.active_database == nullptr) return "lexora> ";
  std::string name = app.active_database->path;
  size_t slash = name.rfind('/');
  // The directory goes first, so that a dot in its name cannot be taken for the extension:
  // "/data.d/notes.tex" becomes "notes.tex" and then "notes".
  if (slash != std::string::npos) name.erase(0, slash + 1);
  size_t dot = name.rfind('.');
  // A dot in front is part of the name; cutting there would leave the prompt without one.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return platform::Windows1252ToUtf8(name) + "> ";
}

std::string HistoryPath(const shell::AppState& app) {
  // An empty path tells RunInteractive neither to read nor to write a history.
  if (app.settings_directory.empty()) return std::string();
  return shell::JoinPath(app.settings_directory, "cli_history");
}

}  // namespace

PromptLine ReadPromptLine(const std::string& line) {
  PromptLine read;
  std::string_view text = shell::TrimWhiteSpace(line);
  if (text.empty()) return read;
  if (text.front() != '.') {
    read.kind = PromptLine::Kind::kCommand;
    read.text = std::string(text);
    return read;
  }
  text.remove_prefix(1);
  size_t end = text.find_first_of(" \t");
  std::string_view word = text.substr(0, end);
  // ".find  red fox " gives the word "find" and the text "red fox". A word with nothing after it
  // must not reach substr, which throws when the start is npos.
  read.text = end == std::string_view::npos
                  ? std::string()
                  : std::string(shell::TrimWhiteSpace(text.substr(end)));
  read.kind = PromptLine::Kind::kUnknown;
  for (const DotWord& dot : kDotWords) {
    if (dot.word == word) read.kind = dot.kind;
  }
  // The message for an unknown word needs the word itself, so it takes the place of the argument.
  if (read.kind == PromptLine::Kind::kUnknown) read.text = std::string(word);
  return read;
}

bool RunInteractive(shell::AppState& app, FindOutput output) {
  std::string history = HistoryPath(app);
  // The line editor keeps its hands off Ctrl-C, which is passed over at the
  // prompt; otherwise it would leave the terminal out of its own mode.
  rl_catch_signals = 0;
  using_history();
  // The limit is set before the saved lines are read, so it holds for them too.
  stifle_history(1000);
  if (!history.empty()) read_history(history.c_str());
  std::fputs("Lexora: type command text, or .help for help.\n", stdout);

  bool ok = true;
  while (!app.quit_requested) {
    std::string prompt = Prompt(app);
    IgnoreInterrupts();
    char* typed = readline(prompt.c_str());
    // Back in force before the line is carried out, so that Ctrl-C can stop a long command.
    InstallInterruptHandler();
    // A null result is the end of input; the line break keeps the shell's next prompt off this
    // line.
    if (typed == nullptr) {
      std::fputc('\n', stdout);
      break;
    }
    std::string line(typed);
    std::free(typed);
    PromptLine read = ReadPromptLine(line);
    if (read.kind == PromptLine::Kind::kNothing) continue;
    // The line is kept as typed, even if it turns out to be unknown, so it can be recalled and
    // corrected. Blank lines never get here.
    add_history(line.c_str());

    switch (read.kind) {
      case PromptLine::Kind::kCommand:
        // The call stands to the right of &=, so it runs whatever ok holds: one failure marks the
        // session as failed but does not end it.
        ok &= commands::RunCommandText(app,
                                       platform::Utf8ToWindows1252(read.text));
        commands::RunPostedCommands(app);
        break;
      case PromptLine::Kind::kHelp:
        if (read.text.empty()) {
          std::fputs(kPromptHelp, stdout);
        } else {
          PrintCommandHelp(read.text, stdout, stdout);
        }
        break;
      case PromptLine::Kind::kFind:
      case PromptLine::Kind::kCount: {
        // A copy, so that .count affects this line alone, and .find prints records even when the
        // session was started with --count. The method set by .format carries over.
        FindOutput once = output;
        once.count_only = read.kind == PromptLine::Kind::kCount;
        ok &= FindAndPrint(app, read.text, once, stdout);
        break;
      }
      case PromptLine::Kind::kFormat: {
        std::string error;
        if (!SetFindFormat(read.text, &output, &error)) {
          std::printf("%s\n", error.c_str());
        }
        break;
      }
      case PromptLine::Kind::kDescribe:
        ok &= Describe(app, stdout, stdout);
        break;
      case PromptLine::Kind::kCommands:
        PrintCommandNames(stdout);
        break;
      case PromptLine::Kind::kQuit:
        // A break would leave only the switch; the flag ends the loop, and the history is still
        // written.
        app.quit_requested = true;
        break;
      case PromptLine::Kind::kUnknown:
        std::printf("unknown: .%s (type .help)\n", read.text.c_str());
        break;
      case PromptLine::Kind::kNothing:
        break;
    }
    std::fflush(stdout);
  }
  if (!history.empty()) write_history(history.c_str());
  return ok;
}

}  // namespace lexora::cli
