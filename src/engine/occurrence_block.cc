/*
 * Converts between a list of record numbers and the bytes of its block, without touching the file.
 * ListUsedLength tells how long a list will be and BlockCapacity how much room to set aside, with
 * slack for the list to grow in; EncodeListBlock builds the header and list. For reading,
 * DecodeBlockHeader comes first, since DecodeList depends on the packed flag and length it gives.
 */
#include "engine/occurrence_block.h"

#include "engine/packed_records.h"
#include "platform/byte_order.h"

namespace lexora::engine {
namespace {

constexpr uint32_t kDoublingLimit = 8192;
constexpr uint32_t kLargeSlack = 1024;

}  // namespace

BlockHeader DecodeBlockHeader(std::span<const uint8_t, kBlockHeaderBytes> b) {
  // A word of 0x80000014 gives a used length of 20 with the packed flag set.
  uint32_t word = platform::Get32Le(&b[4]);
  return BlockHeader{.capacity = platform::Get32Le(&b[0]),
                     .used = word & ~kPackedListBit,
                     .packed = (word & kPackedListBit) != 0};
}

void EncodeBlockHeader(const BlockHeader& header,
                       std::span<uint8_t, kBlockHeaderBytes> out) {
  platform::Put32Le(&out[0], header.capacity);
  platform::Put32Le(&out[4],
                    header.used | (header.packed ? kPackedListBit : 0));
}

// A used length of 20 rounds to 24 and gets 48; 8,185 rounds to 8,192 and gets 9,216. The limit is
// tested after rounding, so 8,184 is still doubled, to 16,368.
uint32_t BlockCapacity(uint32_t used) {
  uint32_t rounded = (used + 7) & ~uint32_t{7};
  return rounded < kDoublingLimit ? 2 * rounded : rounded + kLargeSlack;
}

// Must agree with EncodeListBlock: three plain records give 8 + 12 = 20 in both.
uint32_t ListUsedLength(std::span<const uint32_t> records, bool packed) {
  size_t list = packed ? PackedLength(records) : 4 * records.size();
  return static_cast<uint32_t>(kBlockHeaderBytes + list);
}

std::vector<uint8_t> EncodeListBlock(std::span<const uint32_t> records,
                                     bool packed, uint32_t capacity) {
  std::vector<uint8_t> block(kBlockHeaderBytes);
  if (packed) {
    // The packed list goes in after the header bytes, so the block's final size is the used length
    // stored below.
    PackRecords(records, &block);
  } else {
    block.resize(kBlockHeaderBytes + 4 * records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      platform::Put32Le(&block[kBlockHeaderBytes + 4 * i], records[i]);
    }
  }
  BlockHeader header{.capacity = capacity,
                     .used = static_cast<uint32_t>(block.size()),
                     .packed = packed};
  EncodeBlockHeader(header, std::span<uint8_t, kBlockHeaderBytes>(
                                block.data(), kBlockHeaderBytes));
  return block;
}

bool DecodeList(std::span<const uint8_t> list, bool packed,
                std::vector<uint32_t>* records) {
  if (packed) return UnpackRecords(list, kMaxListRecords, records);
  records->clear();
  size_t count = list.size() / 4;
  if (count > kMaxListRecords) return false;
  records->reserve(count);
  for (size_t i = 0; i < count; ++i) {
    uint32_t record = platform::Get32Le(&list[4 * i]);
    // Numbers past the packed form's reach are no record of any database.
    if (record > kMaxPackedRecord) return false;
    // Equal numbers fail too, so a repeat counts as damage. On false *records may hold the numbers
    // decoded so far.
    if (!records->empty() && record <= records->back()) return false;
    records->push_back(record);
  }
  return true;
}

}  // namespace lexora::engine
