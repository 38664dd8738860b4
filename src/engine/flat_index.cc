#include "engine/flat_index.h"

#include <utility>

namespace lexora::engine {
namespace {

constexpr size_t kFirstSlots = 1024;

}  // namespace

void FlatIndex::InsertTag(uint32_t tag, uint32_t item) {
  // At most half the slots taken, so that a look-up meets an empty slot
  // soon.
  if (2 * (taken_ + 1) > slots_.size()) Grow();
  for (size_t at = tag & mask();; at = (at + 1) & mask()) {
    Slot& slot = slots_[at];
    if (slot.item == kEmpty) {
      slot = Slot{tag, item};
      ++live_;
      ++taken_;
      return;
    }
  }
}

void FlatIndex::Clear() {
  slots_.clear();
  live_ = 0;
  taken_ = 0;
}

void FlatIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  size_t size = old.empty() ? kFirstSlots : old.size();
  // Erased slots are dropped; the array doubles only when the live ones
  // need it.
  if (2 * (live_ + 1) > size / 2) size *= 2;
  slots_.assign(size, Slot{});
  live_ = 0;
  taken_ = 0;
  for (const Slot& slot : old) {
    if (slot.item != kEmpty && slot.item != kErased) {
      InsertTag(slot.tag, slot.item);
    }
  }
}

}  // namespace lexora::engine
