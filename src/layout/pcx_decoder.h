#ifndef LEXORA_LAYOUT_PCX_DECODER_H_
#define LEXORA_LAYOUT_PCX_DECODER_H_

#include <cstdint>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// A PCX file: 1, 2, 4 or 8 bits a pixel in one plane, 16 colours in up to
// four planes of one bit, or 24-bit colour in three planes of eight (a
// fourth, alpha, is passed over); run-length encoded or plain.
PictureFile DecodePcx(std::span<const uint8_t> bytes);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_PCX_DECODER_H_
