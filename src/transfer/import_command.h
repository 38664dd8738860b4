#ifndef LEXORA_TRANSFER_IMPORT_COMMAND_H_
#define LEXORA_TRANSFER_IMPORT_COMMAND_H_

#include <optional>

#include "transfer/import_settings.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::commands {
class CommandTable;
}

namespace lexora::transfer {

void RegisterImportCommands(commands::CommandTable& table);

// Import and FileImport: with arguments (method 1 to 9, source, format file,
// record type, ignore characters, flags) they run without the dialog;
// without, dialog 900 asks.
void ImportCommand(shell::AppState& app);

// The settings the command's arguments give over the kept ones; none when
// the method is not 1 to 9 or the flags hold no number.
std::optional<ImportSettings> SettingsFromArguments(shell::AppState& app);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_IMPORT_COMMAND_H_
