#ifndef LEXORA_SEARCH_CROSS_REF_H_
#define LEXORA_SEARCH_CROSS_REF_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "search/hit_list_search.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// A cross reference takes at most this many characters of its argument; a
// selection (or gathered text) of more does nothing.
inline constexpr size_t kMaxCrossRefText = 73;

// The selection of db's current field, extended first to the run of word
// characters around the caret when nothing is selected. None when there is
// no such field or the text is longer than kMaxCrossRefText.
std::optional<std::string> SelectedCrossRefText(shell::AppState& app,
                                                engine::DatabaseState& db);

// Whether a cross reference may start: the list is not empty, its record
// is on display, and the stack has room for the copy.
bool CanCrossRef(const shell::AppState& app, const engine::DatabaseState& db);

// Stacks the hit list and finds `text`, leaving the record it started from
// out of the new list; when nothing is left, 421 asks whether to return to
// the stacked list. Nothing for an empty text, when CanCrossRef says no,
// or when the record cannot be left or the copy not pushed.
void CrossRefSearch(shell::AppState& app, engine::DatabaseState& db,
                    std::string_view text, const SearchRunner& run);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_CROSS_REF_H_
