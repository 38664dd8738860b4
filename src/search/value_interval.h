#ifndef LEXORA_SEARCH_VALUE_INTERVAL_H_
#define LEXORA_SEARCH_VALUE_INTERVAL_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::search {

// One end of an interval: a key's value bytes, and whether that value
// itself is left out.
struct IntervalEnd {
  std::string value;
  bool open = false;

  bool operator==(const IntervalEnd&) const = default;
};

// The values from `low` to `high`; an absent end leaves that side
// unbounded. A comparison or a range asks for such an interval in the order
// of the values; a walk of the index covers one in the order of the keys.
struct ValueInterval {
  std::optional<IntervalEnd> low;
  std::optional<IntervalEnd> high;

  bool operator==(const ValueInterval&) const = default;
};

// Orders two value byte strings of `kind` by the values they stand for:
// numbers, currency and integers by sign and magnitude (a negative zero is
// zero), every other kind as the index orders its keys. Negative, 0 or
// positive.
int CompareInValueOrder(int kind, std::string_view a, std::string_view b);

// The stretches of the index of `kind`, each an interval in key order, that
// together hold exactly the values of `interval`, the stretch of the lower
// values first. The index keeps negative numbers, currency and integers
// after every non-negative key, the larger magnitude later, so their
// intervals take up to two stretches; for every other kind key order is
// value order and the interval is its own stretch.
std::vector<ValueInterval> KeyStretches(int kind,
                                        const ValueInterval& interval);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_VALUE_INTERVAL_H_
