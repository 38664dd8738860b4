#include "automation/run_command.h"

#include <optional>
#include <string>
#include <vector>

#include "automation/command_line_words.h"
#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/charset_1252.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "shell/windows/frame_model.h"

namespace lexora::automation {

bool RunProgramLine(shell::AppState& app, std::string_view line) {
  line = shell::TrimWhiteSpace(line);
  if (line.empty() || app.platform.shell == nullptr) return false;
  size_t end = 0;
  while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
  // File names and arguments leave the system as the desktop spells them.
  std::string program = platform::Windows1252ToUtf8(line.substr(0, end));
  std::vector<std::string> arguments;
  for (const std::string& word : SplitParameters(line.substr(end))) {
    arguments.push_back(platform::Windows1252ToUtf8(word));
  }
  if (app.platform.shell->StartProgram(program, arguments)) return true;
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                     shell::kMsgCannotRun, {std::string(line)});
  return false;
}

void RunCommand(shell::AppState& app) {
  std::optional<std::string> line = commands::FirstArgument(app);
  if (!line || line->empty()) {
    engine::DatabaseState* db = shell::ActiveDatabase(app);
    if (db == nullptr) return;
    line = SelectionOrWordAtCaret(*db);
    if (!line || line->size() > kMaxRunSelection) return;
  }
  RunProgramLine(app, *line);
}

namespace {

constexpr commands::CommandRow kRunCommands[] = {
    {"Run", 1999, 0, RunCommand},
};

}  // namespace

void RegisterRunCommands(commands::CommandTable& table) {
  table.Add(kRunCommands);
}

}  // namespace lexora::automation
