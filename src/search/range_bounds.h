#ifndef LEXORA_SEARCH_RANGE_BOUNDS_H_
#define LEXORA_SEARCH_RANGE_BOUNDS_H_

#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

struct RangeBounds {
  std::string low;
  std::string high;  // as written: either order is allowed
};

// Reads "low [to] high" as three tokens. A second token other than "[to]",
// a missing bound, or bounds that look like different kinds show message
// 343 with the value and give false.
bool ParseRangeBounds(shell::AppState& app, std::string_view value,
                      RangeBounds* bounds);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_RANGE_BOUNDS_H_
