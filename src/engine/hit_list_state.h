#ifndef LEXORA_ENGINE_HIT_LIST_STATE_H_
#define LEXORA_ENGINE_HIT_LIST_STATE_H_

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/key_set.h"

namespace lexora::engine {

// Bits of HitListState::flags.
// The list is in an order that Sort set, not ascending record numbers.
inline constexpr uint16_t kHitListSorted = 0x0001;
// The list is stored packed (stack entries and files only).
inline constexpr uint16_t kHitListPacked = 0x0004;

inline constexpr int kHitListStackSlots = 100;

// One saved hit list, each part in its own block as the stack keeps it.
struct HitListStackEntry {
  std::vector<uint8_t> list_block;
  std::vector<uint8_t> hit_terms;
  std::vector<uint8_t> marks;  // empty when no record was marked
};

// A database's hit list: the records the user works through, the current
// position in them, the records marked, the stack of saved lists and the
// terms of the last search. The search work gives it its behaviour.
struct HitListState {
  std::vector<uint32_t> list;  // record numbers in list order
  uint32_t position = 0;       // from 0
  uint16_t flags = 0;
  std::vector<uint32_t> marked;  // ascending, no repeats

  std::array<std::optional<HitListStackEntry>, kHitListStackSlots> stack;
  int stack_top = 0;
  int stack_bottom = 0;

  KeySet hit_terms{127};

  bool empty() const { return list.empty(); }
  size_t count() const { return list.size(); }
  bool sorted() const { return (flags & kHitListSorted) != 0; }
};

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_HIT_LIST_STATE_H_
