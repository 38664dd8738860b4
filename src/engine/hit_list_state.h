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
  // Length (32 bits), position (32 bits), flags (16 bits), then the records:
  // as they are for a sorted list, packed (flag bit 2) otherwise. The
  // numbers are little-endian, the packed list as its encoding has it.
  std::vector<uint8_t> list_block;
  KeySet hit_terms{1};
  // Packed length (32 bits) and the packed marked set; empty when no record
  // was marked.
  std::vector<uint8_t> marks;
};

// A database's hit list: the records the user works through, the current
// position in them, the records marked, the stack of saved lists and the
// terms of the last search. The search work gives it its behaviour.
struct HitListState {
  std::vector<uint32_t> list;  // record numbers in list order
  uint32_t position = 0;       // from 0
  uint16_t flags = 0;
  std::vector<uint32_t> marked;  // ascending, no repeats

  // Manual mode uses slots from 0 up and stack_top counts the entries;
  // automatic mode uses them as a ring, the entries running from
  // stack_bottom up to before stack_top.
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
