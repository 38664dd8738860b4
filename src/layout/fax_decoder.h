#ifndef LEXORA_LAYOUT_FAX_DECODER_H_
#define LEXORA_LAYOUT_FAX_DECODER_H_

#include <cstdint>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// How a strip of fax-coded rows was written.
struct FaxCoding {
  enum Kind {
    kModifiedHuffman,  // one-dimensional rows, each from a byte boundary
    kGroup3,           // rows after end-of-line codes, 1-D or 2-D
    kGroup4,           // 2-D rows, the first against a white row
  };
  Kind kind = kGroup3;
  bool two_dimensional = false;  // group 3: rows may be 2-D (a tag bit says)
  bool low_bit_first = false;    // the bytes' bits are in reverse order
};

// Decodes `rows` rows of `width` pixels into `out`, rows of (width + 7) / 8
// bytes, high bit first, a set bit for each black pixel (out starts zero).
// kShortHeader when the data ends first; kBadHeader at a code that is no
// code.
PictureError DecodeFax(std::span<const uint8_t> data, const FaxCoding& coding,
                       int width, int rows, std::span<uint8_t> out);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_FAX_DECODER_H_
