#ifndef LEXORA_LAYOUT_GIF_DECODER_H_
#define LEXORA_LAYOUT_GIF_DECODER_H_

#include <cstdint>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// A GIF file (87a or 89a): each image of the file is a page, the logical
// screen as it stands after that image is drawn on it (so that the images
// of an animation show whole), with the transparent colour and the way an
// image is disposed of as the graphic control extension says.
PictureFile DecodeGif(std::span<const uint8_t> bytes);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_GIF_DECODER_H_
