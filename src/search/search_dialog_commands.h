/*
 * Declares two ways to reach the same command rows: reading them as a span, or adding them to a
 * command table.
 */
#ifndef LEXORA_SEARCH_SEARCH_DIALOG_COMMANDS_H_
#define LEXORA_SEARCH_SEARCH_DIALOG_COMMANDS_H_

#include <span>

#include "commands/command_table.h"

namespace lexora::search {

// ModifySynonyms, SearchOptions, ReportHits and SearchListAllHits.
std::span<const commands::CommandRow> SearchDialogCommandRows();
void RegisterSearchDialogCommands(commands::CommandTable& table);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SEARCH_DIALOG_COMMANDS_H_
