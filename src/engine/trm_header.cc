/*
 * Converts the .trm header between bytes and struct; both directions must keep the same layout,
 * the page size first and then the depth words.
 */
#include "engine/trm_header.h"

#include "engine/term_page.h"

namespace lexora::engine {

TrmHeader DecodeTrmHeader(std::span<const uint8_t, kTrmHeaderBytes> bytes) {
  TrmHeader header;
  header.page_size = GetU16(bytes, 0);
  for (int i = 0; i < kMaxIndexes; ++i) {
    // Index 3, for example, lies at byte 8. The whole word is kept, not just its depth bits.
    header.depths[i] = GetU16(bytes, 2 + 2 * i);
  }
  return header;
}

std::array<uint8_t, kTrmHeaderBytes> EncodeTrmHeader(const TrmHeader& header) {
  std::array<uint8_t, kTrmHeaderBytes> bytes{};
  PutU16(bytes, 0, header.page_size);
  for (int i = 0; i < kMaxIndexes; ++i) {
    PutU16(bytes, 2 + 2 * i, header.depths[i]);
  }
  return bytes;
}

}  // namespace lexora::engine
