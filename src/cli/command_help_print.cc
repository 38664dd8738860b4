#include "cli/command_help_print.h"

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_table.h"
#include "platform/charset_1252.h"
#include "shell/app_state.h"
#include "shell/startup/register_commands.h"
#include "shell/string_table.h"

namespace lexora::cli {
namespace {

void PrintText(std::FILE* out, std::string_view text) {
  std::string utf8 = platform::Windows1252ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), out);
}

}  // namespace

bool PrintCommandHelp(const std::string& name, std::FILE* out,
                      std::FILE* errors) {
  shell::AppState app;
  shell::RegisterAllCommands(app.interpreter.table);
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
  std::string text = std::string(row->name) + "\n";
  if (row->menu != commands::kNoMenu) {
    std::optional<std::string_view> line =
        shell::LoadString(static_cast<unsigned>(row->menu));
    if (line) text += "  " + std::string(*line) + ".\n";
  }
  PrintText(out, text);
  return true;
}

void PrintCommandNames(std::FILE* out) {
  shell::AppState app;
  shell::RegisterAllCommands(app.interpreter.table);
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
