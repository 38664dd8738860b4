#include "commands/log_commands.h"

#include <optional>
#include <string>

#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/log_options_dialog.h"
#include "shell/run_flags.h"
#include "shell/text.h"

namespace lexora::commands {
namespace {

// The first argument when one was given; white space alone is none.
std::optional<std::string_view> FirstArgument(const shell::AppState& app) {
  const std::optional<std::string>& slot = app.interpreter.slots[0];
  if (!slot) return std::nullopt;
  std::string_view text = shell::TrimWhiteSpace(*slot);
  if (text.empty()) return std::nullopt;
  return text;
}

constexpr CommandRow kLogCommandRows[] = {
    {"LogClear", kNoMenu, 0, LogClearCommand},
    {"LogOff", kNoMenu, 0, LogOffCommand},
    {"LogOn", kNoMenu, 0, LogOnCommand},
    {"LogOptions", kNoMenu, 0, LogOptionsCommand},
};

}  // namespace

void LogOnCommand(shell::AppState& app) {
  std::optional<std::string_view> argument = FirstArgument(app);
  uint16_t destination = (argument && shell::ParseNumber(*argument) != 0)
                             ? shell::kRunLogFile
                             : shell::kRunLogWindow;
  app.run_flags |= destination;
  // Only the destination just asked for is opened: opening the file again
  // would empty a log that file logging is still writing.
  shell::OpenLogDestinations(app, destination);
}

void LogOffCommand(shell::AppState& app) {
  app.run_flags &= ~(shell::kRunLogFile | shell::kRunLogWindow);
}

void LogClearCommand(shell::AppState& app) {
  if (app.log.window != nullptr && app.log.window->is_open()) {
    app.log.window->Clear();
  }
}

void LogOptionsCommand(shell::AppState& app) {
  std::optional<std::string_view> argument = FirstArgument(app);
  if (argument) {
    app.settings.log_flags = shell::ParseNumber(*argument);
    return;
  }
  shell::RunLogOptionsDialog(app);
}

std::span<const CommandRow> LogCommandRows() { return kLogCommandRows; }

void RegisterLogCommands(CommandTable& table) { table.Add(LogCommandRows()); }

}  // namespace lexora::commands
