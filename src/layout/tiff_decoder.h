#ifndef LEXORA_LAYOUT_TIFF_DECODER_H_
#define LEXORA_LAYOUT_TIFF_DECODER_H_

#include <cstdint>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// A TIFF file (extension TIF), either byte order; each image directory a
// page. Strips that are plain, in byte runs, LZW (with or without the
// horizontal predictor) or fax coded (modified Huffman, group 3 in one or
// two dimensions, group 4); bilevel, grey, palette and RGB pixels of 1, 2,
// 4, 8 or 16 bits a sample, the samples of a pixel side by side. Tiles and
// other codings are kBadHeader.
PictureFile DecodeTiff(std::span<const uint8_t> bytes);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_TIFF_DECODER_H_
