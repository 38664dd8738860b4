#include "transfer/expansion_decoder.h"

#include <algorithm>
#include <array>

#include "platform/byte_order.h"

namespace lexora::transfer {
namespace {

constexpr size_t kModeOffset = 8;
constexpr size_t kReplacedCharOffset = 9;
constexpr size_t kExpandedSizeOffset = 10;
constexpr size_t kRingMask = kPackedRingSize - 1;
static_assert((kPackedRingSize & kRingMask) == 0);

// Eight references of the longest run after one flag byte is the most the
// data can expand: 17 bytes become 144. A header that promises more than
// its data can hold is damaged before a byte is decoded.
constexpr size_t kMostExpandedPerByte = 9;

ExpandResult Decode(std::string_view packed, size_t max_size, std::string* out,
                    PackedHeader* header) {
  if (packed.size() < kPackedHeaderSize || !IsPackedFile(packed) ||
      packed[kModeOffset] != kPackedMode) {
    return ExpandResult::kDamaged;
  }
  const auto* raw = reinterpret_cast<const uint8_t*>(packed.data());
  const uint32_t expanded = platform::Get32Le(raw + kExpandedSizeOffset);
  if (header != nullptr) {
    header->replaced_char = packed[kReplacedCharOffset];
    header->expanded_size = expanded;
  }
  if (expanded > max_size) return ExpandResult::kTooBig;
  const size_t data_size = packed.size() - kPackedHeaderSize;
  if (expanded / kMostExpandedPerByte > data_size) {
    return ExpandResult::kDamaged;
  }
  out->reserve(expanded);

  std::array<char, kPackedRingSize> ring;
  ring.fill(kPackedRingFill);
  size_t ring_pos = kPackedRingStart;
  const auto emit = [&](char c) {
    out->push_back(c);
    ring[ring_pos] = c;
    ring_pos = (ring_pos + 1) & kRingMask;
  };

  size_t in = kPackedHeaderSize;
  while (out->size() < expanded) {
    if (in >= packed.size()) return ExpandResult::kDamaged;
    unsigned flags = raw[in++];
    for (int item = 0; item < 8 && out->size() < expanded; ++item) {
      if (flags & (1u << item)) {
        if (in >= packed.size()) return ExpandResult::kDamaged;
        emit(packed[in++]);
        continue;
      }
      if (packed.size() - in < 2) return ExpandResult::kDamaged;
      // Twelve bits of ring position, the high four in the second byte's
      // upper half; its lower half is the run length less three.
      size_t from = raw[in] | ((raw[in + 1] & 0xF0u) << 4);
      size_t run = (raw[in + 1] & 0x0Fu) + kPackedMinRun;
      in += 2;
      run = std::min(run, expanded - out->size());
      // Byte by byte: a run may overlap what it writes.
      for (size_t k = 0; k < run; ++k) emit(ring[(from + k) & kRingMask]);
    }
  }
  return ExpandResult::kExpanded;
}

}  // namespace

bool IsPackedFile(std::string_view bytes) {
  return bytes.starts_with(kPackedMagic);
}

ExpandResult ExpandPackedFile(std::string_view packed, size_t max_size,
                              std::string* out, PackedHeader* header) {
  out->clear();
  ExpandResult result = Decode(packed, max_size, out, header);
  if (result != ExpandResult::kExpanded) out->clear();
  return result;
}

}  // namespace lexora::transfer
