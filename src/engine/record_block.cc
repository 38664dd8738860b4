/*
 * Encodes, decodes and checks the 8-byte header that starts a record block, and searches a file
 * for one. A header vouches for its own position, because word 0 repeats the low 16 bits of its
 * offset; so it is judged together with the offset it was read from. Reading and judging are
 * separate steps: ReadBlockHeader only decodes, and its caller applies IsValidBlockHeader. The
 * functions share no state.
 */
#include "engine/record_block.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/byte_order.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {
// NextValidBlock reads this much at a time; consecutive chunks overlap by a
// header less one byte so that no position is missed.
constexpr size_t kScanChunk = 64 * 1024;
}  // namespace

// Needs 8 readable bytes. Little-endian 40 00 | 00 02 00 80 | 05 00 gives check 0x0040, length 512
// with the deleted bit set, and 5 entries.
BlockHeader DecodeBlockHeader(const uint8_t* bytes, bool foreign) {
  BlockHeader header;
  if (foreign) {
    header.offset_check = platform::Get16Be(bytes);
    header.length_field = platform::Get32Be(bytes + 2);
    header.entry_count = platform::Get16Be(bytes + 6);
  } else {
    header.offset_check = platform::Get16Le(bytes);
    header.length_field = platform::Get32Le(bytes + 2);
    header.entry_count = platform::Get16Le(bytes + 6);
  }
  return header;
}

// There is no foreign form here: headers are written little-endian only.
void EncodeBlockHeader(const BlockHeader& header, uint8_t* bytes) {
  platform::Put16Le(bytes, header.offset_check);
  platform::Put32Le(bytes + 2, header.length_field);
  platform::Put16Le(bytes + 6, header.entry_count);
}

// At offset 0x12345 word 0 must be 0x2345. length() masks bit 31, so deleted blocks pass too, and
// callers test deleted() and the file's end themselves.
bool IsValidBlockHeader(const BlockHeader& header, uint64_t offset) {
  return header.offset_check == static_cast<uint16_t>(offset & 0xFFFF) &&
         header.length() > kBlockHeaderSize &&
         header.length() < kMaxBlockLength && header.entry_count >= 1 &&
         header.entry_count <= kMaxEntryCount;
}

bool ReadBlockHeader(shell::AppState& app, platform::File& file,
                     uint64_t offset, BlockHeader* header) {
  BlockHeaderBytes bytes{};
  if (file.ReadAt(offset, bytes) != static_cast<int64_t>(bytes.size())) {
    shell::LogExtended(app, shell::kExtShortBlockHeaderRead);
    return false;
  }
  *header = DecodeBlockHeader(bytes.data());
  return true;
}

bool WriteBlockHeader(shell::AppState& app, platform::File& file,
                      uint64_t offset, const BlockHeader& header) {
  BlockHeaderBytes bytes{};
  EncodeBlockHeader(header, bytes.data());
  if (!file.WriteAt(offset, bytes)) {
    shell::LogExtended(app, shell::kExtShortBlockHeaderWrite);
    return false;
  }
  return true;
}

int64_t NextValidBlock(platform::File& file, uint64_t offset) {
  std::vector<uint8_t> chunk(kScanChunk);
  for (;;) {
    int64_t got = file.ReadAt(offset, chunk);
    if (got < static_cast<int64_t>(kBlockHeaderSize)) return -1;
    // A full chunk of 65536 bytes gives 65529 start positions. The next read begins at the first
    // untested one and rereads the last 7 bytes, so a header split between chunks is still found.
    size_t positions = static_cast<size_t>(got) - kBlockHeaderSize + 1;
    for (size_t i = 0; i < positions; ++i) {
      // Word 0 rules out nearly every position before the rest is decoded.
      if (platform::Get16Le(&chunk[i]) !=
          static_cast<uint16_t>((offset + i) & 0xFFFF)) {
        continue;
      }
      if (IsValidBlockHeader(DecodeBlockHeader(&chunk[i]), offset + i)) {
        return static_cast<int64_t>(offset + i);
      }
    }
    offset += positions;
  }
}

bool IsTornTail(platform::File& file, uint64_t offset) {
  const int64_t size = file.Size();
  // Also keeps the subtraction below from wrapping.
  if (size < 0 || offset >= static_cast<uint64_t>(size)) return false;
  const uint64_t left = static_cast<uint64_t>(size) - offset;
  BlockHeaderBytes bytes{};
  const size_t present =
      static_cast<size_t>(std::min<uint64_t>(left, kBlockHeaderSize));
  if (file.ReadAt(offset, std::span(bytes).first(present)) !=
      static_cast<int64_t>(present)) {
    return false;
  }
  if (present < kBlockHeaderSize) {
    // Too few bytes to judge the rest of a header by; word 0, as far as it
    // is there, tells a header cut short from stray bytes.
    const uint8_t word0[2] = {static_cast<uint8_t>(offset & 0xFF),
                              static_cast<uint8_t>((offset >> 8) & 0xFF)};
    // With one byte left only the low byte is compared. At offset 0x12345 the tail must begin 45
    // 23.
    return std::equal(bytes.begin(),
                      bytes.begin() + std::min<size_t>(present, 2), word0);
  }
  const BlockHeader header = DecodeBlockHeader(bytes.data());
  // With 100 bytes left, a length of 100 is a whole block and 300 a cut one. The scan comes last
  // because it may read the rest of the file.
  return IsValidBlockHeader(header, offset) && header.length() > left &&
         NextValidBlock(file, offset + 1) < 0;
}

}  // namespace lexora::engine
