#ifndef LEXORA_LAYOUT_ICO_DECODER_H_
#define LEXORA_LAYOUT_ICO_DECODER_H_

#include <cstdint>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// An icon file (extension ICO; a cursor file reads the same): of the
// images it holds, the one of 32 by 32 pixels with the most colours, else
// the one nearest that size; when that one cannot be read (images held as
// PNG are not), the next nearest. Pixels its mask leaves out are
// transparent.
PictureFile DecodeIco(std::span<const uint8_t> bytes);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_ICO_DECODER_H_
