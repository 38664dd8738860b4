// A stand-in for the four offset table functions the record file uses, in
// memory mode only, until the offset table's own code is in the library.
// Weak, so that the real definitions take over wherever they are linked.

#include "engine/offset_table.h"

namespace lexora::engine {

__attribute__((weak)) int64_t RecordOffset(OffsetTable& table, int64_t number) {
  if (number < 0) return -1;
  size_t block = static_cast<size_t>(number) / kEntriesPerBlock;
  if (block >= table.blocks.size()) return -1;
  uint32_t offset = table.blocks[block][number % kEntriesPerBlock];
  return offset == 0 ? -1 : static_cast<int64_t>(offset);
}

__attribute__((weak)) int64_t AssignRecordNumber(OffsetTable& table,
                                                 uint32_t offset) {
  for (size_t block = 0; block < table.blocks.size(); ++block) {
    for (uint32_t i = 0; i < kEntriesPerBlock; ++i) {
      if (table.blocks[block][i] == 0) {
        table.blocks[block][i] = offset;
        return static_cast<int64_t>(block * kEntriesPerBlock + i);
      }
    }
  }
  if (table.blocks.size() >= static_cast<size_t>(kMaxOffsetBlocks)) return -1;
  table.blocks.emplace_back();
  table.blocks.back().fill(0);
  table.blocks.back()[0] = offset;
  return static_cast<int64_t>((table.blocks.size() - 1) * kEntriesPerBlock);
}

__attribute__((weak)) bool SetRecordOffset(OffsetTable& table, int64_t number,
                                           uint32_t offset) {
  if (number < 0) return false;
  size_t block = static_cast<size_t>(number) / kEntriesPerBlock;
  if (block >= table.blocks.size()) return false;
  table.blocks[block][number % kEntriesPerBlock] = offset;
  return true;
}

__attribute__((weak)) void FreeRecordNumber(OffsetTable& table,
                                            int64_t number) {
  SetRecordOffset(table, number, 0);
}

}  // namespace lexora::engine
