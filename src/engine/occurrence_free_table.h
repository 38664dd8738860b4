#ifndef LEXORA_ENGINE_OCCURRENCE_FREE_TABLE_H_
#define LEXORA_ENGINE_OCCURRENCE_FREE_TABLE_H_

#include <array>
#include <cstdint>

namespace lexora::engine {

// Free list blocks of the .occ file that may be reused. It lives in memory
// only, while the file may be changed; blocks it has no room for stay free
// on disk until the next scan finds them.
struct OccFreeTable {
  static constexpr int kEntries = 64;
  struct Entry {
    uint32_t offset = 0;
    uint32_t capacity = 0;  // 0: the entry is empty
  };
  std::array<Entry, kEntries> entries{};
};

// Takes the first entry, in table order, of at least `capacity`, emptying
// it; false when none is that large.
bool TakeFreeBlock(OccFreeTable& table, uint32_t capacity, uint32_t* offset,
                   uint32_t* block_capacity);
// Puts a block into the first empty entry; false when the table is full.
bool PutFreeBlock(OccFreeTable& table, uint32_t offset, uint32_t capacity);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OCCURRENCE_FREE_TABLE_H_
