#ifndef LEXORA_SEARCH_SORT_TEXT_H_
#define LEXORA_SEARCH_SORT_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "search/field_choices.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// A sort field holds at most this many characters.
inline constexpr size_t kMaxSortField = 62;

// The text record `record` sorts by for `field` (a field name, the first
// field of that name counting; "(First)", "(Name)" or "(Type)"), at most
// kMaxSortKey characters, before the sort options trim it: the text the
// field shows when the record is loaded in the window's view, so in source
// view what the record stores (a calculated field's expression, an
// encrypted one unscrambled), typed values in the formatter's mode of the
// moment. Empty when the record cannot be read or lacks the field.
std::string SortText(shell::AppState& app, engine::DatabaseState& db,
                     uint32_t record, std::string_view field);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SORT_TEXT_H_
