/*
 * Keeps reusable blocks in a fixed array searched from the front; capacity 0 marks an empty slot,
 * so no separate count is kept.
 */
#include "engine/occurrence_free_table.h"

namespace lexora::engine {

bool TakeFreeBlock(OccFreeTable& table, uint32_t capacity, uint32_t* offset,
                   uint32_t* block_capacity) {
  for (OccFreeTable::Entry& entry : table.entries) {
    // The test for 0 keeps a request of capacity 0 from taking an empty entry.
    if (entry.capacity == 0 || entry.capacity < capacity) continue;
    *offset = entry.offset;
    *block_capacity = entry.capacity;
    entry = OccFreeTable::Entry{};
    return true;
  }
  return false;
}

bool PutFreeBlock(OccFreeTable& table, uint32_t offset, uint32_t capacity) {
  if (capacity == 0) return false;
  for (OccFreeTable::Entry& entry : table.entries) {
    if (entry.capacity != 0) continue;
    entry = OccFreeTable::Entry{.offset = offset, .capacity = capacity};
    return true;
  }
  return false;
}

}  // namespace lexora::engine
