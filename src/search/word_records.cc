/*
 * Intersects the record lists of successive words as bitmaps. Each Take unites the lists of one
 * key's entries in a scratch bitmap, then keeps in the result only the records found there too;
 * Records turns the remaining bits back into numbers.
 */
#include "search/word_records.h"

#include <algorithm>
#include <bit>

#include "engine/database_state.h"
#include "engine/occurrences.h"
#include "engine/offset_table.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

constexpr uint32_t kRecordLimit =
    static_cast<uint32_t>(engine::kMaxTableEntries);
constexpr size_t kWords = (kRecordLimit + 63) / 64;

}  // namespace

WordRecords::WordRecords() : bits_(kWords, 0), word_(kWords, 0) {}

bool WordRecords::Take(Evaluation& ev, const engine::TermKey& key) {
  // After the first word's swap, or an earlier AND, old bits remain here and would count for this
  // word.
  std::fill(word_.begin(), word_.end(), 0);
  bool found =
      ForEachEqualEntry(ev, key, [&](const engine::TermKey&, uint32_t datum) {
        if (!engine::ReadOccurrences(ev.app, ev.db.occurrences, datum,
                                     &ev.working)) {
          return -1;
        }
        // A damaged list may hold anything; only record numbers count.
        int taken = 0;
        for (uint32_t record : ev.working) {
          if (record >= kRecordLimit) continue;
          // Record 130 sets bit 2 of element 2.
          word_[record / 64] |= uint64_t{1} << (record % 64);
          ++taken;
        }
        return taken;
      });
  if (!found) {
    std::fill(bits_.begin(), bits_.end(), 0);
    // Marked as taken so that a later word is ANDed with the empty set instead of replacing it.
    taken_ = true;
    return false;
  }
  if (!taken_) {
    bits_.swap(word_);
    taken_ = true;
  } else {
    for (size_t i = 0; i < kWords; ++i) bits_[i] &= word_[i];
  }
  return true;
}

bool WordRecords::empty() const {
  return std::all_of(bits_.begin(), bits_.end(),
                     [](uint64_t w) { return w == 0; });
}

RecordSet WordRecords::Records() const {
  RecordSet records;
  for (size_t i = 0; i < kWords; ++i) {
    // `w &= w - 1` drops the lowest set bit, so numbers come out ascending.
    for (uint64_t w = bits_[i]; w != 0; w &= w - 1) {
      records.push_back(static_cast<uint32_t>(i * 64 + std::countr_zero(w)));
    }
  }
  return records;
}

}  // namespace lexora::search
