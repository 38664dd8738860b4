#ifndef LEXORA_SEARCH_SORT_COMMANDS_H_
#define LEXORA_SEARCH_SORT_COMMANDS_H_

#include <span>
#include <string_view>

#include "commands/command_table.h"
#include "search/hit_list_sort.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Sort and ViewSort(field, flags, first words): sorts the active database's
// hit list by a field, "(First)", "(Name)" or "(Type)". The flags, when
// given, replace the SortFlags setting, and the first words the list that
// First Word(s) passes over. Without arguments the Sort Hit List dialog
// asks. Refused on an empty hit list.
void SortCommand(shell::AppState& app);

// What Sort does once it has its field: leaves the current record without
// its checks, stacks the list when Stack Automatically is on, sorts by
// SortFlags and the first-words list in force, and shows the record that
// was current, wherever it now stands.
SortOutcome SortDatabaseHitList(shell::AppState& app, engine::DatabaseState& db,
                                std::string_view field);

// Dedupe(fields, mode): looks for duplicates among the active database's
// hit list (DedupeHitList). fields is empty for every field, or names
// separated by spaces; mode 0 compares all characters, 1 the indexed
// words. Without arguments the Deduplication dialog asks.
void DedupeCommand(shell::AppState& app);

std::span<const commands::CommandRow> SortCommandRows();
void RegisterSortCommands(commands::CommandTable& table);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SORT_COMMANDS_H_
