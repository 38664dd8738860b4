#ifndef LEXORA_TRANSFER_EXPORT_COMMANDS_H_
#define LEXORA_TRANSFER_EXPORT_COMMANDS_H_

#include <optional>
#include <span>

#include "commands/command_table.h"
#include "transfer/export_settings.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// The menu number of Export and FileExport.
inline constexpr int16_t kExportMenu = 1009;

// Export(what, from, to, format file, output file, flags, method): what is
// 1 to 4, flags decimal or "0x" hexadecimal, method 0 to 3 and, when
// absent, Formatted with a format file and Natural without. Without
// arguments the Export dialog asks. `FileExport` is the same command.
void ExportCommand(shell::AppState& app);

// The settings that the command's arguments give; none when `what` is
// not 1 to 4 or the method is not 0 to 3.
std::optional<ExportSettings> ExportArguments(const shell::AppState& app);

std::span<const commands::CommandRow> ExportCommandRows();
void RegisterExportCommands(commands::CommandTable& table);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_COMMANDS_H_
