#ifndef LEXORA_ENGINE_RECORD_BLOCK_H_
#define LEXORA_ENGINE_RECORD_BLOCK_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// Every record block starts with this header:
//   0  2  the low 16 bits of the block's own file offset
//   2  4  bits 0-30 the block length including the header; bit 31 deleted
//   6  2  the entry count of the body (fields + 1)
inline constexpr size_t kBlockHeaderSize = 8;
inline constexpr uint32_t kBlockDeleted = 0x80000000u;
inline constexpr uint32_t kBlockLengthMask = 0x7FFFFFFFu;
// Valid lengths lie strictly between the header size and this.
inline constexpr uint32_t kMaxBlockLength = 10240000;
// 160 fields and the trailer.
inline constexpr uint16_t kMaxEntryCount = 161;

struct BlockHeader {
  uint16_t offset_check = 0;
  uint32_t length_field = 0;  // with the deleted bit
  uint16_t entry_count = 0;

  uint32_t length() const { return length_field & kBlockLengthMask; }
  bool deleted() const { return (length_field & kBlockDeleted) != 0; }
};

using BlockHeaderBytes = std::array<uint8_t, kBlockHeaderSize>;

// `foreign` reads a block of the Macintosh edition: word 0 and the entry
// count byte-swapped, the length most significant byte first.
BlockHeader DecodeBlockHeader(const uint8_t* bytes, bool foreign = false);
void EncodeBlockHeader(const BlockHeader& header, uint8_t* bytes);

// Word 0 matches the offset, 8 < length < 10,240,000 (deleted bit aside) and
// 1 <= entry count <= 161.
bool IsValidBlockHeader(const BlockHeader& header, uint64_t offset);

// The 8 bytes at `offset`; a short read logs extended message 59, a short
// write extended message 60.
bool ReadBlockHeader(shell::AppState& app, platform::File& file,
                     uint64_t offset, BlockHeader* header);
bool WriteBlockHeader(shell::AppState& app, platform::File& file,
                      uint64_t offset, const BlockHeader& header);

// The first offset at or after `offset`, byte by byte, where a valid block
// header lies; -1 when none does before the end of the file. Reindex uses it
// to step over damage.
int64_t NextValidBlock(platform::File& file, uint64_t offset);

// Whether the block at `offset` is one whose write was cut short, so that it
// is the end of the file's records: fewer than 8 bytes are left there and
// they begin as a block header for `offset` would, or a valid header there
// gives a length that runs past the end and no valid header follows it. (A
// block that runs past the end with more blocks after it is damage within
// the records, not their end.) False when the bytes cannot be read.
bool IsTornTail(platform::File& file, uint64_t offset);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_RECORD_BLOCK_H_
