/*
 * Runs an export for a command, taking the settings from its arguments or, when there are none,
 * from the Export dialog. Both ways end in the same RunExport call. A dialog that is not accepted,
 * or arguments that give no settings, end the command quietly before that call.
 */
#include "transfer/export_commands.h"

#include <string>

#include "commands/interpreter.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "transfer/export_dialog.h"
#include "transfer/export_run.h"

namespace lexora::transfer {

namespace {

constexpr commands::CommandRow kExportCommandRows[] = {
    {"Export", kExportMenu, 0, ExportCommand},
    {"FileExport", kExportMenu, 0, ExportCommand},
};

// Argument i without the white space around it; empty when absent.
std::string ArgumentText(const shell::AppState& app, int i) {
  const std::optional<std::string>& slot = commands::Argument(app, i);
  if (!slot) return std::string();
  return std::string(shell::TrimWhiteSpace(*slot));
}

}  // namespace

std::optional<ExportSettings> ExportArguments(const shell::AppState& app) {
  ExportSettings settings;
  settings.what =
      ExportWhatFromNumber(shell::ParseSigned(ArgumentText(app, 1)));
  // 0 marks a number that names no choice, so the other arguments are not looked at.
  if (settings.what == 0) return std::nullopt;
  std::string from = ArgumentText(app, 2);
  std::string to = ArgumentText(app, 3);
  // Only an absent bound gets the default; one that is given goes on as parsed, even when it is
  // below 1.
  settings.from = from.empty() ? 1 : shell::ParseSigned(from);
  // The run cuts an absent or too large end to the hit list's length.
  settings.to = to.empty() ? kMaxRangeEnd : shell::ParseSigned(to);
  settings.format_file = ArgumentText(app, 4);
  settings.output = ArgumentText(app, 5);
  settings.flags = shell::ParseNumber(ArgumentText(app, 6));
  std::string method = ArgumentText(app, 7);
  if (method.empty()) {
    settings.method = settings.format_file.empty() ? ExportMethod::kNatural
                                                   : ExportMethod::kFormatted;
  } else {
    int32_t number = shell::ParseSigned(method);
    // The range is checked before the cast, so that no number outside the enumeration reaches the
    // export.
    if (number < 0 || number >= kExportMethodCount) return std::nullopt;
    settings.method = static_cast<ExportMethod>(number);
  }
  return settings;
}

void ExportCommand(shell::AppState& app) {
  // Checked before either way of getting settings, so no dialog opens without a database.
  if (app.active_database == nullptr) return;
  ExportSettings settings;
  if (commands::ArgumentCount(app) == 0) {
    if (!RunExportDialog(app, &settings)) return;
  } else {
    std::optional<ExportSettings> given = ExportArguments(app);
    if (!given) return;
    settings = *given;
  }
  RunExport(app, settings);
}

std::span<const commands::CommandRow> ExportCommandRows() {
  return kExportCommandRows;
}

void RegisterExportCommands(commands::CommandTable& table) {
  table.Add(ExportCommandRows());
}

}  // namespace lexora::transfer
