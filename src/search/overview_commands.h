#ifndef LEXORA_SEARCH_OVERVIEW_COMMANDS_H_
#define LEXORA_SEARCH_OVERVIEW_COMMANDS_H_

#include <span>

#include "commands/command_table.h"

namespace lexora::search {

// The commands that look at a database from above and the field-condition
// forms: Overview, ViewOverview, ListIndex and Sulk.
std::span<const commands::CommandRow> OverviewCommandRows();
void RegisterOverviewCommands(commands::CommandTable& table);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_OVERVIEW_COMMANDS_H_
