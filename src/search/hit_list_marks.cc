/*
 * Keeps the set of marked record numbers in one ascending vector, so that lookups, insertions and
 * removals all find their place by binary search. Code that changes the vector elsewhere must keep
 * that order.
 */
#include "search/hit_list_marks.h"

#include <algorithm>

namespace lexora::search {
namespace {

constexpr size_t kMarkGrowth = 64;

}  // namespace

bool IsRecordMarked(const engine::HitListState& hits, uint32_t record) {
  return std::binary_search(hits.marked.begin(), hits.marked.end(), record);
}

void MarkRecord(engine::HitListState& hits, uint32_t record) {
  auto at = std::lower_bound(hits.marked.begin(), hits.marked.end(), record);
  if (at != hits.marked.end() && *at == record) return;
  if (hits.marked.size() == hits.marked.capacity()) {
    // Reserving may move the storage and invalidate the iterator, so the place is kept as an index
    // and the iterator rebuilt from it.
    size_t index = at - hits.marked.begin();
    hits.marked.reserve(hits.marked.capacity() + kMarkGrowth);
    at = hits.marked.begin() + index;
  }
  hits.marked.insert(at, record);
}

void UnmarkRecord(engine::HitListState& hits, uint32_t record) {
  auto at = std::lower_bound(hits.marked.begin(), hits.marked.end(), record);
  if (at != hits.marked.end() && *at == record) hits.marked.erase(at);
}

void ClearMarks(engine::HitListState& hits) { hits.marked.clear(); }

}  // namespace lexora::search
