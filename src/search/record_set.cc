/*
 * Set operations on ascending vectors of record numbers, with bit 31 as a scratch mark. MarkFound
 * followed by KeepMarked gives an intersection, and followed by DropMarked a difference. Several
 * MarkFound calls may come first, and the closing step then acts on all they marked.
 */
#include "search/record_set.h"

#include <algorithm>

namespace lexora::search {
namespace {

bool Before(uint32_t a, uint32_t b) { return RecordOf(a) < RecordOf(b); }

}  // namespace

void UniteInto(RecordSet* h, std::span<const uint32_t> r) {
  if (h->empty()) {
    // Taken over as it is, so r must already be in set form.
    h->assign(r.begin(), r.end());
    return;
  }
  // A few elements go in at their places; more are merged, which gives the
  // same set without moving the tail of h once per element.
  if (r.size() * 16 < h->size()) {
    // With 1000 elements in h, up to 62 from r come this way, since 62 * 16 = 992 but 63 * 16 =
    // 1008.
    for (uint32_t element : r) {
      auto it = std::lower_bound(h->begin(), h->end(), element, Before);
      if (it == h->end() || RecordOf(*it) != RecordOf(element)) {
        h->insert(it, RecordOf(element));
      }
    }
    return;
  }
  RecordSet merged;
  merged.reserve(h->size() + r.size());
  size_t i = 0, j = 0;
  while (i < h->size() || j < r.size()) {
    if (j == r.size() || (i < h->size() && Before((*h)[i], r[j]))) {
      merged.push_back((*h)[i++]);
    } else if (i == h->size() || Before(r[j], (*h)[i])) {
      merged.push_back(RecordOf(r[j++]));
    } else {
      // Both hold the record: h's element is kept for its mark and r's is skipped, so 1, 4 and 4,
      // 6 give 1, 4, 6.
      merged.push_back((*h)[i++]);
      ++j;
    }
  }
  h->swap(merged);
}

void MarkFound(RecordSet* h, std::span<const uint32_t> r) {
  for (uint32_t element : r) {
    // Marks set earlier do not upset the search, because Before compares without them.
    auto it = std::lower_bound(h->begin(), h->end(), element, Before);
    if (it != h->end() && RecordOf(*it) == RecordOf(element)) {
      *it |= kRecordMark;
    }
  }
}

void KeepMarked(RecordSet* h) {
  std::erase_if(*h, [](uint32_t e) { return !IsMarked(e); });
  for (uint32_t& e : *h) e = RecordOf(e);
}

void DropMarked(RecordSet* h) { std::erase_if(*h, IsMarked); }

RecordSet Complement(std::span<const uint32_t> all,
                     std::span<const uint32_t> r) {
  RecordSet out;
  // The test keeps the unsigned subtraction from wrapping. The size is only a guess, as r may hold
  // records that are not in all.
  out.reserve(all.size() > r.size() ? all.size() - r.size() : 0);
  size_t j = 0;
  // j only moves forward, so both inputs must be ascending: 1, 2, 3, 4 without 2, 4 leaves 1, 3.
  for (uint32_t record : all) {
    while (j < r.size() && RecordOf(r[j]) < record) ++j;
    if (j < r.size() && RecordOf(r[j]) == record) continue;
    out.push_back(record);
  }
  return out;
}

void NormaliseRecords(std::vector<uint32_t>* records, uint32_t limit) {
  std::erase_if(*records, [limit](uint32_t r) { return r >= limit; });
  if (!std::is_sorted(records->begin(), records->end())) {
    std::sort(records->begin(), records->end());
  }
  // unique removes only neighbouring repeats, so the sort has to come first: 5, 2, 5 becomes 2, 5,
  // 5 and then 2, 5.
  records->erase(std::unique(records->begin(), records->end()), records->end());
}

}  // namespace lexora::search
