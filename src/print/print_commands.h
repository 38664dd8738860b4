#ifndef LEXORA_PRINT_PRINT_COMMANDS_H_
#define LEXORA_PRINT_PRINT_COMMANDS_H_

#include <span>

#include "commands/command_table.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::print {

// The menu number of Print and FilePrint.
inline constexpr int16_t kPrintMenu = 1010;

// Print(what, from, to, format file): what is 1 (the current record), 2
// (the hit list), 3 (all records) or 4 (the hit list range from..to); an
// empty format file prints without a format. With any of the four missing
// the Print Records dialog asks. `FilePrint` is the same command.
void PrintCommand(shell::AppState& app);
// PrinterSetup(device, driver, port): with all three they become the
// current printer; otherwise the print setup dialog asks.
void PrinterSetupCommand(shell::AppState& app);

std::span<const commands::CommandRow> PrintCommandRows();
void RegisterPrintCommands(commands::CommandTable& table);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINT_COMMANDS_H_
