#include "engine/offset_table.h"

#include <algorithm>

#include "engine/offset_entries.h"

namespace lexora::engine {
namespace {

// The memory-mode entry of `number`, or null when its block does not exist.
uint32_t* MemoryEntry(OffsetTable& table, int64_t number) {
  if (number < 0 || number >= kMaxTableEntries) return nullptr;
  // Number 2050 is entry 2 of block 2. The pointer returned is good only until a block is added,
  // since the vector may then move its blocks.
  size_t block = static_cast<size_t>(number / kEntriesPerBlock);
  if (block >= table.blocks.size()) return nullptr;
  return &table.blocks[block][static_cast<size_t>(number % kEntriesPerBlock)];
}

bool InTable(int64_t number) {
  return number >= 0 && number < kMaxTableEntries;
}

// Frees the entry of `number` in memory mode.
void ClearMemoryEntry(OffsetTable& table, int64_t number) {
  if (uint32_t* entry = MemoryEntry(table, number)) {
    *entry = 0;
    table.in_use_below = std::min(table.in_use_below, number);
  }
}

int64_t LowestFreeInMemory(OffsetTable& table) {
  const int64_t entries =
      static_cast<int64_t>(table.blocks.size() * kEntriesPerBlock);
  int64_t number = std::clamp<int64_t>(table.in_use_below, 0, entries);
  for (; number < entries; ++number) {
    if (table.blocks[static_cast<size_t>(number / kEntriesPerBlock)]
                    [static_cast<size_t>(number % kEntriesPerBlock)] == 0) {
      table.in_use_below = number;
      return number;
    }
  }
  table.in_use_below = entries;
  if (table.blocks.size() >= static_cast<size_t>(kMaxOffsetBlocks)) return -1;
  return static_cast<int64_t>(table.blocks.size() * kEntriesPerBlock);
}

int64_t LowestFreeInFile(platform::File& file) {
  int64_t free_number = -1;
  ScanEntries(file, 0, kMaxTableEntries, [&](int64_t number, uint32_t value) {
    if (value != 0) return true;
    free_number = number;
    return false;
  });
  if (free_number >= 0) return free_number;
  // With no free entry inside the file, the number comes from its length: 10 bytes hold entries 0
  // and 1 and half of the next, so the result is 10 / 4 = 2.
  int64_t size = file.Size();
  if (size < 0 || static_cast<uint64_t>(size) > kDirectTableLimit) return -1;
  // The new entry takes its own place: a file that ends inside an entry
  // has that partial entry overwritten, not the next one shifted.
  return size / 4;
}

}  // namespace

int64_t RecordOffset(OffsetTable& table, int64_t number) {
  uint32_t value = 0;
  if (table.direct) {
    if (table.file == nullptr || !InTable(number) ||
        !ReadEntry(*table.file, number, &value)) {
      return -1;
    }
  } else {
    const uint32_t* entry = MemoryEntry(table, number);
    if (entry == nullptr) return -1;
    value = *entry;
  }
  // Widened to 64 bits so that an offset with its top bit set stays positive and cannot be
  // mistaken for -1.
  return value == 0 ? -1 : int64_t{value};
}

int64_t LowestFreeRecordNumber(OffsetTable& table) {
  if (!table.direct) return LowestFreeInMemory(table);
  if (table.file == nullptr) return -1;
  return LowestFreeInFile(*table.file);
}

bool EnterRecordNumber(OffsetTable& table, int64_t number, uint32_t offset) {
  // Only the number directly after the last block starts a new one: with one block, 1024 does,
  // while 1030 makes none and then fails in SetRecordOffset.
  if (!table.direct && number >= 0 &&
      number == static_cast<int64_t>(table.blocks.size()) * kEntriesPerBlock &&
      table.blocks.size() < static_cast<size_t>(kMaxOffsetBlocks)) {
    table.blocks.emplace_back().fill(0);
  }
  return SetRecordOffset(table, number, offset);
}

int64_t AssignRecordNumber(OffsetTable& table, uint32_t offset) {
  int64_t number = LowestFreeRecordNumber(table);
  if (number < 0 || !EnterRecordNumber(table, number, offset)) return -1;
  return number;
}

bool SetRecordOffset(OffsetTable& table, int64_t number, uint32_t offset) {
  if (table.direct) {
    return table.file != nullptr && InTable(number) &&
           WriteEntry(*table.file, number, offset);
  }
  if (offset == 0) {
    if (MemoryEntry(table, number) == nullptr) return false;
    ClearMemoryEntry(table, number);
    return true;
  }
  uint32_t* entry = MemoryEntry(table, number);
  if (entry == nullptr) return false;
  *entry = offset;
  return true;
}

void FreeRecordNumber(OffsetTable& table, int64_t number) {
  if (!table.direct) {
    ClearMemoryEntry(table, number);
    return;
  }
  if (table.file == nullptr || !InTable(number)) return;
  // A number beyond the file is free already; writing it would grow the file.
  uint32_t value = 0;
  if (ReadEntry(*table.file, number, &value) && value != 0) {
    WriteEntry(*table.file, number, 0);
  }
}

// An entry of kOffsetDamaged counts as a record here and in ListRecords, though NextStoredRecord
// skips it.
int64_t CountRecords(OffsetTable& table) {
  int64_t count = 0;
  if (!table.direct) {
    for (const OffsetBlock& block : table.blocks) {
      for (uint32_t value : block) count += value != 0;
    }
  } else if (table.file != nullptr) {
    ScanEntries(*table.file, 0, kMaxTableEntries, [&](int64_t, uint32_t value) {
      count += value != 0;
      return true;
    });
  }
  return count;
}

std::vector<uint32_t> ListRecords(OffsetTable& table) {
  std::vector<uint32_t> numbers;
  if (!table.direct) {
    for (size_t k = 0; k < table.blocks.size(); ++k) {
      for (size_t i = 0; i < kEntriesPerBlock; ++i) {
        if (table.blocks[k][i] != 0) {
          numbers.push_back(static_cast<uint32_t>(k * kEntriesPerBlock + i));
        }
      }
    }
  } else if (table.file != nullptr) {
    ScanEntries(*table.file, 0, kMaxTableEntries,
                [&](int64_t number, uint32_t value) {
                  if (value != 0)
                    numbers.push_back(static_cast<uint32_t>(number));
                  return true;
                });
  }
  return numbers;
}

bool NextStoredRecord(platform::File& file, int64_t* number, uint32_t* offset) {
  int64_t first = *number < 0 ? 0 : *number;
  if (*number >= 0) {
    // Adding 1 to the largest value would overflow. When false is returned, *number and *offset
    // keep what they held.
    if (first == INT64_MAX) return false;
    ++first;
  }
  bool found = false;
  // The walk reads an old file to its end, whatever its length.
  ScanEntries(file, first, INT64_MAX, [&](int64_t at, uint32_t value) {
    if (value == 0 || value == kOffsetDamaged) return true;
    *number = at;
    *offset = value;
    found = true;
    return false;
  });
  return found;
}

}  // namespace lexora::engine
