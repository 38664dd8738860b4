#ifndef LEXORA_LAYOUT_DIB_DECODER_H_
#define LEXORA_LAYOUT_DIB_DECODER_H_

#include <cstdint>
#include <optional>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// How the device-independent bitmap at hand is held.
struct DibPlacement {
  // Where its pixels begin, counted from the start of its info header;
  // none: right after the header, the colour masks and the palette.
  std::optional<uint64_t> bits_offset;
  // An icon's bitmap: the header's height counts the colour rows and the
  // transparency mask below them, and the mask says which pixels show.
  bool icon = false;
};

// Decodes the bitmap whose info header (the 12-byte core header, or the
// 40-byte header and its longer versions) starts `dib`: 1, 4, 8, 16, 24 and
// 32 bits a pixel, uncompressed, run-length encoded in 8 or 4 bits, or with
// colour masks. Rows are stored from the bottom up unless the height is
// negative.
PictureError DecodeDib(std::span<const uint8_t> dib, DibPlacement placement,
                       Picture* out);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_DIB_DECODER_H_
