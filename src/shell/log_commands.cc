#include "shell/log_commands.h"

#include <optional>
#include <string>

#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/log_options_dialog.h"
#include "shell/run_flags.h"
#include "shell/text.h"

namespace lexora::shell {
namespace {

// The first argument when one was given; white space alone is none.
std::optional<std::string_view> FirstArgument(const AppState& app) {
  const std::optional<std::string>& slot = app.interpreter.slots[0];
  if (!slot) return std::nullopt;
  std::string_view text = TrimWhiteSpace(*slot);
  if (text.empty()) return std::nullopt;
  return text;
}

constexpr commands::CommandRow kLogCommandRows[] = {
    {"LogClear", commands::kNoMenu, 0, LogClearCommand},
    {"LogOff", commands::kNoMenu, 0, LogOffCommand},
    {"LogOn", commands::kNoMenu, 0, LogOnCommand},
    {"LogOptions", commands::kNoMenu, 0, LogOptionsCommand},
};

}  // namespace

void LogOnCommand(AppState& app) {
  std::optional<std::string_view> argument = FirstArgument(app);
  uint16_t destination =
      (argument && ParseNumber(*argument) != 0) ? kRunLogFile : kRunLogWindow;
  app.run_flags |= destination;
  // Only the destination just asked for is opened: opening the file again
  // would empty a log that file logging is still writing.
  OpenLogDestinations(app, destination);
}

void LogOffCommand(AppState& app) {
  app.run_flags &= ~(kRunLogFile | kRunLogWindow);
}

void LogClearCommand(AppState& app) {
  if (app.log.window != nullptr && app.log.window->is_open()) {
    app.log.window->Clear();
  }
}

void LogOptionsCommand(AppState& app) {
  std::optional<std::string_view> argument = FirstArgument(app);
  if (argument) {
    app.settings.log_flags = ParseNumber(*argument);
    return;
  }
  RunLogOptionsDialog(app);
}

std::span<const commands::CommandRow> LogCommandRows() {
  return kLogCommandRows;
}

void RegisterLogCommands(commands::CommandTable& table) {
  table.Add(LogCommandRows());
}

}  // namespace lexora::shell
