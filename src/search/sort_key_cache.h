#ifndef LEXORA_SEARCH_SORT_KEY_CACHE_H_
#define LEXORA_SEARCH_SORT_KEY_CACHE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/sort_key.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The keys of a sort, one slot of 256 bytes per record (its number, the
// key's length and up to kMaxSortKey characters), so that a key is built
// when its record is first compared and kept until another record takes
// its slot. A record's slot is its number modulo the slot count; one more
// slot holds the second key of a comparison whose two records share a
// slot.
class SortKeyCache {
 public:
  using KeyOf = std::function<std::string(uint32_t record)>;

  // The slot count for a sort of `n` records: the smallest prime above
  // max(n, 128) among 9 to 16,301, else 503. 16,301 being the first prime
  // above the largest hit list, every record of a list has a slot of its
  // own.
  static size_t SlotCount(size_t n);

  // Gets the block for a list of `count` records, halving the request while
  // the block cannot be had and is at least 4,096 bytes (each failure logs
  // extended message 100 with its size). False after message 304 when even
  // the smallest cannot be had.
  bool Allocate(shell::AppState& app, size_t count);

  // The keys of `a` and `b`, built by `key_of` where their slots hold
  // other records. Valid until the next call.
  std::array<std::string_view, 2> Keys(uint32_t a, uint32_t b,
                                       const KeyOf& key_of);

  size_t slots() const { return slots_; }
  // How many keys were built so far.
  size_t builds() const { return builds_; }

 private:
  struct Slot {
    int32_t record = -1;  // -1: empty
    uint8_t length = 0;
    std::array<char, kMaxSortKey> key;
  };
  std::string_view Fill(size_t index, uint32_t record, const KeyOf& key_of);

  std::vector<Slot> block_;
  size_t slots_ = 0;
  size_t builds_ = 0;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SORT_KEY_CACHE_H_
