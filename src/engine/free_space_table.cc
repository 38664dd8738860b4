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

namespace {

// The table is looked at for every record stored and is mostly empty, so a
// run of entries is first tested whole, without a branch per entry.
constexpr int kFitRun = 16;
static_assert(kFreeSpaceEntries % kFitRun == 0);

bool Fits(const FreeSpaceEntry& entry, uint32_t length) {
  return !entry.empty() && entry.length >= length;
}

}  // namespace

int FindFirstFit(const FreeSpaceTable& table, uint32_t length) {
  for (int run = 0; run < kFreeSpaceEntries; run += kFitRun) {
    bool any = false;
    for (int i = run; i < run + kFitRun; ++i) {
      any |= Fits(table.entries[i], length);
    }
    if (!any) continue;
    for (int i = run; i < run + kFitRun; ++i) {
      if (Fits(table.entries[i], length)) return i;
    }
  }
  return -1;
}

int CountFreeBlocks(const FreeSpaceTable& table) {
  int count = 0;
  for (const FreeSpaceEntry& entry : table.entries) count += !entry.empty();
  return count;
}

}  // namespace lexora::engine
