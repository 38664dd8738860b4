#ifndef LEXORA_LAYOUT_MACPAINT_DECODER_H_
#define LEXORA_LAYOUT_MACPAINT_DECODER_H_

#include <cstdint>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// The fixed sides of a MacPaint picture.
inline constexpr int kMacPaintWidth = 576;
inline constexpr int kMacPaintHeight = 720;

// A MacPaint file (extension MAC): a 512-byte header, then 720 rows of 72
// bytes in byte runs, a set bit black. A file that begins with the 128-byte
// header of a Macintosh file copied over (type "PNTG") is read past it.
PictureFile DecodeMacPaint(std::span<const uint8_t> bytes);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_MACPAINT_DECODER_H_
