/*
 * Prints the help of one command, or the names of the whole command table, to a stream the caller
 * gives. Both printers register the commands in an AppState of their own, so neither needs a
 * started program. The text is gathered in Windows-1252, where a character is one byte and widths
 * can be counted by size, and PrintText turns it into UTF-8 as the last step.
 */
#include "cli/command_help_print.h"

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_help.h"
#include "commands/command_table.h"
#include "platform/charset_1252.h"
#include "program/register_commands.h"
#include "shell/app_state.h"

namespace lexora::cli {
namespace {

void PrintText(std::FILE* out, std::string_view text) {
  std::string utf8 = platform::Windows1252ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), out);
}

// `text` broken at spaces into lines of at most `width` characters after
// `indent`; a longer word keeps a line of its own.
std::string Wrapped(std::string_view text, size_t width,
                    std::string_view indent) {
  std::string out;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(at, end - at);
    at = end + 1;
    // Two spaces in a row yield an empty word; passing over it leaves single spaces in the output.
    if (word.empty()) continue;
    // The 1 is the space before the word: at width 76 a line of 70 still takes a word of 5, while
    // a word of 6 starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += std::string(indent) + line + "\n";
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) out += std::string(indent) + line + "\n";
  return out;
}

}  // namespace

bool PrintCommandHelp(const std::string& name, std::FILE* out,
                      std::FILE* errors) {
  shell::AppState app;
  program::RegisterAllCommands(app.interpreter.table);
  std::string wanted = platform::Utf8ToWindows1252(name);
  // "Find(" and "Find()" name Find too.
  if (size_t paren = wanted.find('('); paren != std::string::npos) {
    wanted.erase(paren);
  }
  const commands::CommandRow* row = app.interpreter.table.Find(wanted);
  if (row == nullptr) {
    std::fprintf(errors,
                 "lexora-cli: no command is called '%s' (--commands lists "
                 "them)\n",
                 name.c_str());
    return false;
  }
  std::string text;
  if (const commands::CommandHelp* help =
          commands::FindCommandHelp(row->name)) {
    // The indent comes on top of the 76, so wrapped lines reach column 78, the limit
    // PrintCommandNames also keeps.
    text = std::string(help->synopsis) + "\n" + Wrapped(help->text, 76, "  ");
  } else {
    text = std::string(row->name) + "\n";
  }
  PrintText(out, text);
  return true;
}

void PrintCommandNames(std::FILE* out) {
  shell::AppState app;
  program::RegisterAllCommands(app.interpreter.table);
  std::string text;
  size_t column = 0;
  for (const commands::CommandRow& row : app.interpreter.table.rows()) {
    std::string_view name = row.name;
    if (column > 0 && column + 1 + name.size() > 78) {
      text += '\n';
      column = 0;
    }
    if (column > 0) {
      text += ' ';
      ++column;
    }
    text += name;
    column += name.size();
  }
  text += '\n';
  PrintText(out, text);
}

}  // namespace lexora::cli
