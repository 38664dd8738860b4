#ifndef LEXORA_ENGINE_TRM_HEADER_H_
#define LEXORA_ENGINE_TRM_HEADER_H_

#include <array>
#include <cstdint>
#include <span>

#include "engine/term_key.h"

namespace lexora::engine {

// The first 18 bytes of page 0 of the .trm file.
inline constexpr size_t kTrmHeaderBytes = 18;

struct TrmHeader {
  uint16_t page_size = 4096;
  // One word per index; the low 5 bits are the directory's depth.
  std::array<uint16_t, kMaxIndexes> depths{};

  bool operator==(const TrmHeader&) const = default;
};

TrmHeader DecodeTrmHeader(std::span<const uint8_t, kTrmHeaderBytes> bytes);
std::array<uint8_t, kTrmHeaderBytes> EncodeTrmHeader(const TrmHeader& header);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TRM_HEADER_H_
