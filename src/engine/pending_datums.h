#ifndef LEXORA_ENGINE_PENDING_DATUMS_H_
#define LEXORA_ENGINE_PENDING_DATUMS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flat_index.h"
#include "engine/term_key.h"

namespace lexora::engine {

// The datums of the terms of a term index that this program has to itself:
// the datum each term's page holds and, where an update changed it, the
// datum the page should hold. A long run of stores changes a term's datum
// every few records it gives the term, and finding the term's entry in its
// page each time costs more than the rest of the change. No page's layout
// depends on a datum (splits and rebuilds carry them along), so the pages
// come out the same whenever the datums reach them; Settle writes them
// before anything reads the index.
//
// Terms are held as updates find or make them. For an index made empty
// here every term is held (complete()), so that a term not held is not in
// the index either, until the memory bound makes the holder let go.
class PendingDatums {
 public:
  // Past this many bytes of held terms (keys and their bookkeeping), the
  // caller settles the datums and lets every term go.
  static constexpr size_t kMaxBytes = size_t{32} << 20;

  struct Entry {
    uint32_t page_datum = 0;  // what the term's entry in its page holds
    uint32_t datum = 0;       // what it should hold
    bool listed = false;      // among the changes to settle
    uint32_t number = 0;      // where it is held
    // The occurrence lists' note of the term's open list (OpenListHint).
    uint32_t open_list = 0xFFFFFFFF;
  };

  // The hash by which a term is held, worked out once for the several
  // look-ups that one update of the term makes.
  static uint64_t Hash(int kind, KeyView key);

  // The held term, or null; the pointer holds until the next Hold.
  Entry* Find(int kind, KeyView key) {
    return Find(kind, key, Hash(kind, key));
  }
  Entry* Find(int kind, KeyView key, uint64_t hash);
  // Holds a term whose page has `datum`.
  void Hold(int kind, KeyView key, uint32_t datum);
  // A look-up waits on memory twice: for the slot of its hash, then for
  // the held term that the slot names. Asked for ahead, for a run of terms
  // at once, the waits overlap: Prefetch for the slots, then (once they
  // are in) PrefetchHeld for the terms, then Find. Neither changes
  // anything.
  void Prefetch(uint64_t hash) const { index_.Prefetch(hash); }
  void PrefetchHeld(uint64_t hash) const;
  // The term's datum becomes `datum`, its page to follow.
  void Set(Entry& entry, uint32_t datum);
  void Drop(int kind, KeyView key);

  bool changed() const { return !changes_.empty(); }
  bool full() const { return bytes_ > kMaxBytes; }
  bool complete() const { return complete_; }
  void set_complete(bool complete) { complete_ = complete; }

  // Calls `write` with each changed term (kind, key, datum) in key order
  // within each kind, which visits the pages about in their order; a term
  // `write` took is settled. False when `write` failed for one of them.
  bool Settle(const std::function<bool(int, KeyView, uint32_t)>& write);
  // Lets every term go; the index is no longer complete.
  void Clear();

 private:
  struct Held {
    // The value bytes, the field id and the kind: a key set's entry.
    std::string key;
    Entry entry;
    bool live = false;
  };

  static uint64_t Mix(uint64_t hash, uint64_t word);
  uint32_t Number(int kind, KeyView key, uint64_t hash) const;

  std::vector<Held> held_;
  std::vector<uint32_t> free_;     // numbers of held_ not in use
  std::vector<uint32_t> changes_;  // numbers of the changed terms
  FlatIndex index_;
  size_t bytes_ = 0;
  bool complete_ = false;
};

inline uint64_t PendingDatums::Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

// Whole words of the value, the first and the last (overlapping in a
// short value) and any between: the terms are short, and a loop over
// their bytes, whose end the processor cannot foresee, costs more than the
// rest of a look-up that finds its slot in the processor's caches. The
// length is part of the hash, so the overlap loses nothing.
inline uint64_t PendingDatums::Hash(int kind, KeyView key) {
  const char* bytes = key.value.data();
  const size_t n = key.value.size();
  auto load = [&](size_t at, size_t width) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + at, width);
    return word;
  };
  uint64_t first = 0;
  uint64_t last = 0;
  uint64_t hash = Mix(0, (uint64_t{key.field_id} << 8) |
                             static_cast<uint8_t>(kind) | (uint64_t{n} << 32));
  if (n >= 8) {
    first = load(0, 8);
    last = load(n - 8, 8);
    for (size_t at = 8; at + 8 < n; at += 8) hash = Mix(hash, load(at, 8));
  } else if (n >= 4) {
    first = load(0, 4);
    last = load(n - 4, 4);
  } else if (n > 0) {
    first = static_cast<uint8_t>(bytes[0]) |
            (uint64_t{static_cast<uint8_t>(bytes[n / 2])} << 8) |
            (uint64_t{static_cast<uint8_t>(bytes[n - 1])} << 16);
  }
  return Mix(Mix(hash, first), last);
}

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_PENDING_DATUMS_H_
