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
// kMaxSortKey characters, before the sort options trim it. In source view
// it comes from the stored record, typed values (not calculated ones) in
// the formatter's mode of the moment; otherwise it is the text the record
// view shows. Empty when the record cannot be read or lacks the field.
std::string SortText(shell::AppState& app, engine::DatabaseState& db,
                     uint32_t record, std::string_view field);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SORT_TEXT_H_
