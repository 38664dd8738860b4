#ifndef LEXORA_ENGINE_FREE_SPACE_TABLE_H_
#define LEXORA_ENGINE_FREE_SPACE_TABLE_H_

#include <array>
#include <cstdint>

namespace lexora::engine {

inline constexpr int kFreeSpaceEntries = 512;

// A deleted block whose space may be used again; offset 0 marks an empty
// entry.
struct FreeSpaceEntry {
  uint32_t offset = 0;
  uint32_t length = 0;
  // The space of a record's older version, left behind when the record was
  // rewritten elsewhere: free for reuse, but no deleted record to bring
  // back.
  bool replaced = false;

  bool empty() const { return offset == 0; }
  bool operator==(const FreeSpaceEntry&) const = default;
};

// The deleted blocks known while a database is open for writing by this
// program alone. It lives in memory only: empty at open unless the scan for
// deleted space fills it.
struct FreeSpaceTable {
  std::array<FreeSpaceEntry, kFreeSpaceEntries> entries{};
};

// Puts a block into the first empty entry; false (and nothing kept) when the
// table is full.
bool AddFreeBlock(FreeSpaceTable& table, uint32_t offset, uint32_t length,
                  bool replaced = false);
// As AddFreeBlock, but a full table gives up its shortest entry for it.
void AddOrReplaceShortest(FreeSpaceTable& table, uint32_t offset,
                          uint32_t length);
// The index of the first entry, in table order, of at least `length` bytes;
// -1 when none is long enough.
int FindFirstFit(const FreeSpaceTable& table, uint32_t length);
int CountFreeBlocks(const FreeSpaceTable& table);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_FREE_SPACE_TABLE_H_
