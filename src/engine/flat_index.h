#ifndef LEXORA_ENGINE_FLAT_INDEX_H_
#define LEXORA_ENGINE_FLAT_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lexora::engine {

// Asks the processor to bring `address` into its caches, without waiting:
// a hint, which changes nothing the program sees.
inline void PrefetchMemory(const void* address) { __builtin_prefetch(address); }

// Item numbers by hash in one open-addressed array, for the tables that a
// long run of stores looks up once per word of every record: a look-up
// reads one slot (and the item it names) where a node-based map follows a
// chain of pointers through memory. The items themselves live with the
// caller, who says which item a hash's candidates are.
class FlatIndex {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFF;

  // The item of `hash` for which `is_it(item)` holds, or kNone.
  template <typename IsIt>
  uint32_t Find(uint64_t hash, IsIt is_it) const {
    if (slots_.empty()) return kNone;
    const uint32_t tag = TagOf(hash);
    for (size_t at = tag & mask();; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (slot.item == kEmpty) return kNone;
      if (slot.item != kErased && slot.tag == tag && is_it(slot.item)) {
        return slot.item;
      }
    }
  }

  // The item of the first slot that `hash` may name, without asking the
  // caller which item it is; kNone when there is none. For fetching that
  // item ahead of a Find.
  uint32_t FirstCandidate(uint64_t hash) const {
    if (slots_.empty()) return kNone;
    const uint32_t tag = TagOf(hash);
    for (size_t at = tag & mask();; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (slot.item == kEmpty) return kNone;
      if (slot.item != kErased && slot.tag == tag) return slot.item;
    }
  }

  // Asks memory ahead for the slot where a Find of `hash` starts.
  void Prefetch(uint64_t hash) const {
    if (!slots_.empty()) PrefetchMemory(&slots_[TagOf(hash) & mask()]);
  }

  // Enters `item`, which is not in the index yet.
  void Insert(uint64_t hash, uint32_t item) { InsertTag(TagOf(hash), item); }

  // Takes out the item of `hash` for which `is_it(item)` holds.
  template <typename IsIt>
  void Erase(uint64_t hash, IsIt is_it) {
    if (slots_.empty()) return;
    const uint32_t tag = TagOf(hash);
    for (size_t at = tag & mask();; at = (at + 1) & mask()) {
      Slot& slot = slots_[at];
      if (slot.item == kEmpty) return;
      if (slot.item != kErased && slot.tag == tag && is_it(slot.item)) {
        slot.item = kErased;
        --live_;
        return;
      }
    }
  }

  void Clear();

 private:
  static constexpr uint32_t kEmpty = 0xFFFFFFFF;
  static constexpr uint32_t kErased = 0xFFFFFFFE;

  // Eight bytes, so that many fit the processor's caches: the tag both
  // places the item and tells most other items from it.
  struct Slot {
    uint32_t tag = 0;
    uint32_t item = kEmpty;
  };

  // The high half of the product: the low bits of an offset vary least.
  static uint32_t TagOf(uint64_t hash) {
    return static_cast<uint32_t>((hash * 0x9E3779B97F4A7C15ull) >> 32);
  }
  size_t mask() const { return slots_.size() - 1; }
  void InsertTag(uint32_t tag, uint32_t item);
  // Doubles the array (or makes it), leaving out the erased slots.
  void Grow();

  std::vector<Slot> slots_;
  size_t live_ = 0;
  size_t taken_ = 0;  // slots not empty: live and erased
};

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_FLAT_INDEX_H_
