#ifndef LEXORA_SEARCH_OVERVIEW_COMMAND_H_
#define LEXORA_SEARCH_OVERVIEW_COMMAND_H_

#include <string>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Lists of this many records or more are not overviewed.
inline constexpr size_t kMaxOverviewRecords = 32767;

// The field the overview selects first: the argument, else the field that
// holds the caret of the record on display, else "(First)".
std::string OverviewFirstField(shell::AppState& app, engine::DatabaseState& db);

// Overview and ViewOverview: the Overview Hit List dialog over the active
// database's hit list. OK keeps the record chosen there current, Cancel
// goes back to the one current before; the marks changed there stay
// either way. Refused on an empty hit list; message 439 for one too long.
void OverviewCommand(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_OVERVIEW_COMMAND_H_
