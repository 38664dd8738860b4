#ifndef LEXORA_LAYOUT_LZW_H_
#define LEXORA_LAYOUT_LZW_H_

#include <cstddef>
#include <cstdint>
#include <span>

namespace lexora::layout {

// The two ways pictures write the LZW code.
enum class LzwKind {
  // GIF: codes low bit first; a code grows a bit once the table reaches
  // its size.
  kGif,
  // TIFF: codes high bit first, starting at 9 bits over 8-bit data; a code
  // grows a bit one entry early.
  kTiff,
};

// Expands the codes of `data` into `out` until out is full or the end
// code comes. Returns the bytes written; *damaged is set when a code no
// table holds stopped it.
size_t ExpandLzw(std::span<const uint8_t> data, LzwKind kind, int min_bits,
                 std::span<uint8_t> out, bool* damaged);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_LZW_H_
