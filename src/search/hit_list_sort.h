#ifndef LEXORA_SEARCH_HIT_LIST_SORT_H_
#define LEXORA_SEARCH_HIT_LIST_SORT_H_

#include <cstdint>

#include "search/sort_key_cache.h"
#include "shell/messages.h"

namespace lexora::engine {
struct HitListState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

enum class SortEnd {
  kSorted,    // in key order, marked sorted
  kStopped,   // the person stopped it: back in record-number order
  kNoMemory,  // no key cache (message 304): the list as it was
  kRefused,   // an empty list, or a record that could not be left
};

struct SortOutcome {
  SortEnd end = SortEnd::kSorted;
  uint64_t comparisons = 0;
  size_t key_builds = 0;
};

// Puts `hits` in the order of the keys `key_of` gives, compared by
// CollateText (with case under kSortWithCase, reversed under
// kSortDescending), with progress "Sorting %lu%%" over `window` and Stop.
// A list already in a sorted order is sorted by insertion, which keeps the
// order of equal keys, so that sorting by one field and then by
// another orders by the second and then the first; any other by a Shell
// sort. Values are written in their sortable form meanwhile, and the time
// taken is logged under Metrics.
SortOutcome SortHitList(shell::AppState& app, engine::HitListState& hits,
                        shell::WindowId window, uint32_t sort_flags,
                        const SortKeyCache::KeyOf& key_of);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_SORT_H_
