#ifndef LEXORA_SEARCH_HIT_LIST_SEARCH_H_
#define LEXORA_SEARCH_HIT_LIST_SEARCH_H_

#include <functional>
#include <string_view>
#include <vector>

#include "search/clause.h"
#include "shell/messages.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
class FrameModel;
}  // namespace lexora::shell

namespace lexora::search {

// Runs a search command on a database's hit list. The commands run the
// query evaluation on the stored records; tests give records of their own.
using SearchRunner =
    std::function<void(shell::AppState& app, engine::DatabaseState& db,
                       CombineOp op, std::string_view text)>;

// The evaluation on the database's stored records.
void RunStoredSearch(shell::AppState& app, engine::DatabaseState& db,
                     CombineOp op, std::string_view text);

// A search in the active database: the current record is left, a copy of a
// non-empty list pushed, the command run; a result that is not empty drops
// the copy again unless Stack Automatically is on (Widen, Narrow and
// Exclude staying on the record they started from); an empty one asks 421
// whether to return to the copy. Widen, Narrow and Exclude do nothing on an
// empty list.
void SearchHitList(shell::AppState& app, engine::DatabaseState& db,
                   CombineOp op, std::string_view text,
                   const SearchRunner& run);

// The windows a search in every open database visits: from the one below
// the active window down to the bottom one, then the active one, which so
// ends the search active as before. Empty without an active window.
std::vector<shell::WindowId> SearchOrder(const shell::FrameModel& frame);

// The same search in every open database, without stacking or questions:
// each window of SearchOrder in turn is made active (the only one with its
// files open) and its search run; a database whose current record cannot
// be left, or whose files cannot be opened again, is passed over. Leaving
// each window for the next sends it to the back, so that the windows end
// stacked as they were. Without database windows the active database
// alone is searched.
void SearchEveryDatabase(shell::AppState& app, CombineOp op,
                         std::string_view text, const SearchRunner& run);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_SEARCH_H_
