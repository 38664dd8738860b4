#ifndef LEXORA_SEARCH_QUERY_KEY_H_
#define LEXORA_SEARCH_QUERY_KEY_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/term_key.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Replaces "{today}", "{yesterday}", "{tomorrow}" and "{now}" by the date
// or time they name, as the country settings write it; other values stay.
std::string ExpandSearchKeyword(shell::AppState& app, std::string_view value);

// Converts a search value into the key it is looked up by in the index of
// `kind`, with `field_id` in it (0: no restriction). Words are cut at their
// first character that is not a word character and folded as indexed
// words are; the record-type prefix and the "!" of a record name are
// dropped. False when the value gives no key (empty, or not a value of the
// kind); the search then finds nothing, and nothing is shown.
bool ValueToKey(shell::AppState& app, std::string_view value, int kind,
                uint16_t field_id, engine::TermKey* key);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_QUERY_KEY_H_
