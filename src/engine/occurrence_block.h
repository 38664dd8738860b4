#ifndef LEXORA_ENGINE_OCCURRENCE_BLOCK_H_
#define LEXORA_ENGINE_OCCURRENCE_BLOCK_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lexora::engine {

// A list block of the .occ file: a 4-byte capacity (the block's size with
// this header), a 4-byte word of the used length with bit 31 telling that
// the list is packed, then the list and slack. All little-endian. A used
// word of 0 marks a free block.
inline constexpr size_t kBlockHeaderBytes = 8;
inline constexpr uint32_t kPackedListBit = 0x80000000;
// A list names each record once, so it can hold no more records than a
// database.
inline constexpr size_t kMaxListRecords = 16300;
// A datum holds a block's offset in 31 bits.
inline constexpr uint64_t kMaxBlockOffset = 0x7FFFFFFF;

struct BlockHeader {
  uint32_t capacity = 0;
  uint32_t used = 0;  // without the packed bit
  bool packed = false;

  bool is_free() const { return used == 0 && !packed; }
};

BlockHeader DecodeBlockHeader(std::span<const uint8_t, kBlockHeaderBytes> b);
void EncodeBlockHeader(const BlockHeader& header,
                       std::span<uint8_t, kBlockHeaderBytes> out);

// The capacity a block gets for a list of used length `used`: the length
// rounded up to 8, doubled below 8,192, else with 1,024 bytes more.
uint32_t BlockCapacity(uint32_t used);

// The header and list of `records` (strictly ascending): packed, or plain as
// 32-bit numbers. The header's capacity is `capacity`.
std::vector<uint8_t> EncodeListBlock(std::span<const uint32_t> records,
                                     bool packed, uint32_t capacity);
// The used length EncodeListBlock would give.
uint32_t ListUsedLength(std::span<const uint32_t> records, bool packed);

// Decodes the list bytes after the header (used - 8 of them) in the form
// the header names. False when they are damaged: a packed list that does
// not decode, a plain one that does not ascend or holds a number above
// kMaxPackedRecord, or more than kMaxListRecords records.
bool DecodeList(std::span<const uint8_t> list, bool packed,
                std::vector<uint32_t>* records);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OCCURRENCE_BLOCK_H_
