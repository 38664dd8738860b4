/*
 * Runs an import into the active database, set up by command arguments or, without any, by the
 * dialog. Both ways start from the stored settings and lay the new choices over them; the result
 * is stored again and then handed to RunImport.
 */
#include "transfer/import_command.h"

#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/definitions.h"
#include "shell/app_state.h"
#include "shell/clipboard_text.h"
#include "shell/text.h"
#include "transfer/import_dialog.h"
#include "transfer/import_run.h"

namespace lexora::transfer {
namespace {

constexpr commands::CommandRow kImportRows[] = {
    {"FileImport", 1008, commands::kCommandExclusive, ImportCommand},
    {"Import", commands::kNoMenu, commands::kCommandExclusive, ImportCommand},
};

std::string ArgumentText(const shell::AppState& app, int i) {
  const std::optional<std::string>& slot = commands::Argument(app, i);
  return slot ? *slot : std::string();
}

// Takes the leading name characters of each definition line: a line "Book Title" gives "Book". A
// line that starts with no name character gives no entry.
std::vector<std::string> RecordTypeNames(const records::Definitions& defs) {
  std::vector<std::string> names;
  for (const std::string& line : defs.record_types) {
    std::string_view text = shell::TrimWhiteSpace(line);
    size_t end = 0;
    while (end < text.size() && shell::IsNameChar(text[end])) ++end;
    if (end > 0) names.emplace_back(text.substr(0, end));
  }
  return names;
}

}  // namespace

void RegisterImportCommands(commands::CommandTable& table) {
  table.Add(kImportRows);
}

std::optional<ImportSettings> SettingsFromArguments(shell::AppState& app) {
  ImportSettings settings = StoredImportSettings(app);
  bool had_digits = false;
  // Arguments count methods from 1 and the enum from 0, so 3 selects the value 2. A missing
  // argument reads as empty text, has no digits and is refused.
  uint32_t method = shell::ParseNumber(ArgumentText(app, 1), &had_digits);
  if (!had_digits || method < 1 || method > kImportMethodCount) {
    return std::nullopt;
  }
  settings.method = static_cast<ImportMethod>(method - 1);
  settings.source = std::string(shell::TrimWhiteSpace(ArgumentText(app, 2)));
  settings.format_file =
      std::string(shell::TrimWhiteSpace(ArgumentText(app, 3)));
  std::string record_type(shell::TrimWhiteSpace(ArgumentText(app, 4)));
  // An empty record type keeps the stored one, whereas an empty source or format file above
  // replaces what was stored.
  if (!record_type.empty()) settings.record_type = record_type;
  settings.ignore_chars = ArgumentText(app, 5);
  if (settings.ignore_chars.size() > kMaxIgnoreChars) {
    settings.ignore_chars.resize(kMaxIgnoreChars);
  }
  // Left out, the flags stay as stored; given but unreadable, they refuse the whole command.
  if (commands::Argument(app, 6)) {
    std::optional<uint32_t> flags =
        ParseImportFlags(*commands::Argument(app, 6));
    if (!flags) return std::nullopt;
    settings.flags = *flags;
  }
  return settings;
}

void ImportCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || db->abandoned()) return;
  ImportSettings settings;
  if (commands::ArgumentCount(app) > 0) {
    std::optional<ImportSettings> given = SettingsFromArguments(app);
    if (!given) return;
    settings = *given;
  } else {
    ImportDialogModel dialog(
        app, StoredImportSettings(app),
        RecordTypeNames(records::ActiveDefinitions(app, db)),
        !shell::ClipboardText(app).empty());
    if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(dialog) ||
        !dialog.Ok()) {
      return;
    }
    settings = dialog.settings();
  }
  // Stored before the run, so the choices are kept even when the import fails. Refused arguments
  // and a cancelled dialog have returned by now and change nothing.
  KeepImportSettings(app, settings);
  RunImport(app, *db, settings);
}

}  // namespace lexora::transfer
