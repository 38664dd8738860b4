#ifndef LEXORA_LAYOUT_BMP_DECODER_H_
#define LEXORA_LAYOUT_BMP_DECODER_H_

#include <cstdint>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// A bitmap file (extensions BMP and DIB): the 14-byte file header "BM" with
// both reserved words zero, then a device-independent bitmap. Another
// header is kBadHeader; a file shorter than its headers kShortHeader.
PictureFile DecodeBmp(std::span<const uint8_t> bytes);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_BMP_DECODER_H_
