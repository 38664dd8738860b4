/*
 * Ties the names of the synonym, hit report and search option commands to their handlers, in one
 * constant table.
 */
#include "search/search_dialog_commands.h"

#include "search/list_all_hits.h"
#include "search/search_options.h"
#include "search/synonym_dialogs.h"

namespace lexora::search {
namespace {

// ReportHits and SearchListAllHits are two names for one handler.
constexpr commands::CommandRow kRows[] = {
    {"ModifySynonyms", 1205, 0, ModifySynonymsCommand},
    {"ReportHits", 1206, 0, ReportHitsCommand},
    {"SearchListAllHits", 1206, 0, ReportHitsCommand},
    {"SearchOptions", 1207, 0, SearchOptionsCommand},
};

}  // namespace

std::span<const commands::CommandRow> SearchDialogCommandRows() {
  return kRows;
}

void RegisterSearchDialogCommands(commands::CommandTable& table) {
  table.Add(kRows);
}

}  // namespace lexora::search
