/*
 * Converts between the bytes of the offset table file and 32-bit entries, singly, in a forward
 * scan or as whole blocks. Entry n starts at byte 4 * n, and numbers are checked or clamped before
 * that position is computed. No state is kept between calls.
 */
#include "engine/offset_entries.h"

#include <algorithm>
#include <array>

namespace lexora::engine {
namespace {

constexpr size_t kEntryBytes = 4;
constexpr size_t kScanChunkBytes = 512;
// No entry lies beyond this number: its bytes would not have an offset.
constexpr int64_t kLastAddressable = INT64_MAX / kEntryBytes - 1;

// Needs a number from 0 to kLastAddressable; a negative one would wrap to a huge position.
uint64_t EntryPosition(int64_t number) {
  return static_cast<uint64_t>(number) * kEntryBytes;
}

}  // namespace

// The bytes 34 12 00 00 (hex) give 0x1234. Each byte is widened before its shift, as a high byte
// shifted by 24 would not fit a signed int.
uint32_t DecodeEntry(std::span<const uint8_t, 4> bytes) {
  return static_cast<uint32_t>(bytes[0]) |
         static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 |
         static_cast<uint32_t>(bytes[3]) << 24;
}

void EncodeEntry(uint32_t value, std::span<uint8_t, 4> bytes) {
  bytes[0] = static_cast<uint8_t>(value);
  bytes[1] = static_cast<uint8_t>(value >> 8);
  bytes[2] = static_cast<uint8_t>(value >> 16);
  bytes[3] = static_cast<uint8_t>(value >> 24);
}

bool ReadEntry(platform::File& file, int64_t number, uint32_t* value) {
  if (number < 0 || number > kLastAddressable) return false;
  std::array<uint8_t, kEntryBytes> bytes{};
  if (file.ReadAt(EntryPosition(number), bytes) !=
      static_cast<int64_t>(kEntryBytes)) {
    return false;
  }
  *value = DecodeEntry(bytes);
  return true;
}

bool WriteEntry(platform::File& file, int64_t number, uint32_t value) {
  if (number < 0 || number > kLastAddressable) return false;
  std::array<uint8_t, kEntryBytes> bytes{};
  EncodeEntry(value, bytes);
  return file.WriteAt(EntryPosition(number), bytes);
}

int64_t ScanEntries(platform::File& file, int64_t first, int64_t limit,
                    const std::function<bool(int64_t, uint32_t)>& visit) {
  first = std::max<int64_t>(first, 0);
  // The limit is the number to stop before, not a count: first 10 and limit 12 visit entries 10
  // and 11.
  limit = std::min(limit, kLastAddressable + 1);
  std::array<uint8_t, kScanChunkBytes> chunk{};
  int64_t number = first;
  while (number < limit) {
    // A chunk holds 128 entries, so a scan from 0 to 300 asks for 128, 128 and 44.
    size_t wanted = static_cast<size_t>(std::min<int64_t>(
        static_cast<int64_t>(kScanChunkBytes / kEntryBytes), limit - number));
    int64_t read = file.ReadAt(EntryPosition(number),
                               std::span(chunk).first(wanted * kEntryBytes));
    if (read <= 0) break;
    // A last entry of fewer than four bytes is no entry.
    size_t whole = static_cast<size_t>(read) / kEntryBytes;
    for (size_t i = 0; i < whole; ++i, ++number) {
      if (!visit(number, DecodeEntry(std::span(chunk)
                                         .subspan(i * kEntryBytes)
                                         .first<kEntryBytes>()))) {
        // The early return skips the loop's own increment, hence the + 1.
        return number + 1;
      }
    }
    // A short read ends the scan; when it held no whole entry, going on would ask for the same
    // bytes forever.
    if (whole < wanted) break;
  }
  return number;
}

std::vector<OffsetBlock> LoadOffsetBlocks(platform::File& file) {
  std::vector<OffsetBlock> blocks;
  std::array<uint8_t, kOffsetBlockBytes> bytes;
  for (int k = 0; k < kMaxOffsetBlocks; ++k) {
    // Cleared each time, or a short last read would be followed by entries of the block before it.
    bytes.fill(0);
    int64_t read = file.ReadAt(uint64_t{kOffsetBlockBytes} * k, bytes);
    if (read <= 0) break;
    OffsetBlock& block = blocks.emplace_back();
    for (size_t i = 0; i < kEntriesPerBlock; ++i) {
      block[i] = DecodeEntry(
          std::span(bytes).subspan(i * kEntryBytes).first<kEntryBytes>());
    }
    if (static_cast<size_t>(read) < kOffsetBlockBytes) break;
  }
  return blocks;
}

void EncodeOffsetBlock(const OffsetBlock& block,
                       std::span<uint8_t, kOffsetBlockBytes> bytes) {
  for (size_t i = 0; i < kEntriesPerBlock; ++i) {
    EncodeEntry(block[i], bytes.subspan(i * kEntryBytes).first<kEntryBytes>());
  }
}

}  // namespace lexora::engine
