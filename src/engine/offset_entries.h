#ifndef LEXORA_ENGINE_OFFSET_ENTRIES_H_
#define LEXORA_ENGINE_OFFSET_ENTRIES_H_

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/offset_table.h"
#include "platform/files.h"

namespace lexora::engine {

// The byte form of the table's entries: 32 bits, least significant byte
// first.
uint32_t DecodeEntry(std::span<const uint8_t, 4> bytes);
void EncodeEntry(uint32_t value, std::span<uint8_t, 4> bytes);

// Entry `number` as stored; false when the file does not hold all four of
// its bytes.
bool ReadEntry(platform::File& file, int64_t number, uint32_t* value);
bool WriteEntry(platform::File& file, int64_t number, uint32_t value);

// Calls `visit` with each whole entry of the file from number `first` on,
// in order, until it returns false, the file ends or `limit` entries from
// the start have been seen. Reads 512 bytes at a time. Returns the number
// after the last entry visited.
int64_t ScanEntries(platform::File& file, int64_t first, int64_t limit,
                    const std::function<bool(int64_t, uint32_t)>& visit);

// Memory mode's blocks as the file holds them: 4096-byte chunks, at most
// kMaxOffsetBlocks; a chunk of nothing (or an error) ends the load, a part
// of one is kept with zeros after it and ends it.
std::vector<OffsetBlock> LoadOffsetBlocks(platform::File& file);
void EncodeOffsetBlock(const OffsetBlock& block,
                       std::span<uint8_t, kOffsetBlockBytes> bytes);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OFFSET_ENTRIES_H_
