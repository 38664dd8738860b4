/*
 * Keeps a fixed-size list of free blocks in which a slot is either empty or holds one block; slots
 * are searched from the front and never sorted.
 */
#include "engine/free_space_table.h"

namespace lexora::engine {

bool AddFreeBlock(FreeSpaceTable& table, uint32_t offset, uint32_t length,
                  bool replaced) {
  for (FreeSpaceEntry& entry : table.entries) {
    if (entry.empty()) {
      entry = {offset, length, replaced};
      return true;
    }
  }
  return false;
}

void AddOrReplaceShortest(FreeSpaceTable& table, uint32_t offset,
                          uint32_t length) {
  // Past this line no slot is empty, so every length compared below belongs to a real block. Of
  // equally short ones the first is replaced.
  if (AddFreeBlock(table, offset, length)) return;
  FreeSpaceEntry* shortest = &table.entries[0];
  for (FreeSpaceEntry& entry : table.entries) {
    if (entry.length < shortest->length) shortest = &entry;
  }
  *shortest = {offset, length};
}

int FindFirstFit(const FreeSpaceTable& table, uint32_t length) {
  for (int i = 0; i < kFreeSpaceEntries; ++i) {
    const FreeSpaceEntry& entry = table.entries[i];
    // Takes the first fit, not the best: with lengths 50, 200 and 120, a request for 100 returns
    // index 1.
    if (!entry.empty() && entry.length >= length) return i;
  }
  return -1;
}

int CountFreeBlocks(const FreeSpaceTable& table) {
  int count = 0;
  for (const FreeSpaceEntry& entry : table.entries) count += !entry.empty();
  return count;
}

}  // namespace lexora::engine
