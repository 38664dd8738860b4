/*
 * Binds the overview, index listing and Sulk commands to their handlers in one constant table,
 * which is handed out as a span or added to a command table.
 */
#include "search/overview_commands.h"

#include "search/list_index.h"
#include "search/overview_command.h"
#include "search/sulk_dialog.h"

namespace lexora::search {
namespace {

// Both overview names share number 1303 and one handler; they differ in the hidden flag.
constexpr commands::CommandRow kRows[] = {
    {"ListIndex", 1250, 0, ListIndexCommand},
    {"Overview", 1303, 0, OverviewCommand},
    {"Sulk", 1251, 0, SulkCommand},
    {"ViewOverview", 1303, commands::kCommandHidden, OverviewCommand},
};

}  // namespace

std::span<const commands::CommandRow> OverviewCommandRows() { return kRows; }

void RegisterOverviewCommands(commands::CommandTable& table) {
  table.Add(kRows);
}

}  // namespace lexora::search
