#ifndef LEXORA_SEARCH_HIT_LIST_SEARCH_H_
#define LEXORA_SEARCH_HIT_LIST_SEARCH_H_

#include <functional>
#include <span>
#include <string_view>

#include "search/clause.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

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

// The same search in each database of `order` in turn, without stacking or
// questions; a database whose current record cannot be left is passed over.
void SearchEachDatabase(shell::AppState& app,
                        std::span<engine::DatabaseState* const> order,
                        CombineOp op, std::string_view text,
                        const SearchRunner& run);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_SEARCH_H_
