/*
 * Binds the sort commands to their handlers. The rows are a constant array with static lifetime,
 * so the span handed out stays valid.
 */
#include "search/sort_commands.h"

namespace lexora::search {
namespace {

constexpr commands::CommandRow kSortCommandRows[] = {
    {"Dedupe", 1322, 0, DedupeCommand},
    {"Sort", 1304, 0, SortCommand},
    {"ViewSort", 1304, 0, SortCommand},
};

}  // namespace

std::span<const commands::CommandRow> SortCommandRows() {
  return kSortCommandRows;
}

void RegisterSortCommands(commands::CommandTable& table) {
  table.Add(SortCommandRows());
}

}  // namespace lexora::search
