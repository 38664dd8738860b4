#ifndef LEXORA_SEARCH_HARVEST_H_
#define LEXORA_SEARCH_HARVEST_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "records/current_record.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The longest token read from the list of fields; the rest of a longer one
// is passed over.
inline constexpr size_t kMaxHarvestToken = 41;

// The search text gathered from the field buttons of `record`. `fields` is
// read token by token as a command line is. A token naming a field of the
// record gives the values of that field's buttons that hold one, in button
// order, `joiner` before each but the first: nothing at all between the
// values of two field tokens in a row. Any other token gives itself with a
// space before and after, so that words and operators written between the
// fields take part in the search.
std::string GatherHarvestText(const shell::AppState& app,
                              const records::CurrentRecord& record,
                              std::string_view fields, std::string_view joiner);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HARVEST_H_
