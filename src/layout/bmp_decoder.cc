/*
 * Checks the file header and passes everything after it to DecodeDib, whose picture becomes the
 * single page of the result.
 */
#include "layout/bmp_decoder.h"

#include "layout/byte_reader.h"
#include "layout/dib_decoder.h"

namespace lexora::layout {

namespace {
constexpr uint64_t kFileHeaderSize = 14;
}

PictureFile DecodeBmp(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  if (!in.Has(0, kFileHeaderSize))
    return FailedPicture(PictureError::kShortHeader);
  if (in.U8(0) != 'B' || in.U8(1) != 'M' || in.U16(6) != 0 || in.U16(8) != 0) {
    return FailedPicture(PictureError::kBadHeader);
  }
  uint32_t bits = in.U32(10);
  DibPlacement placement;
  // Some writers leave the offset 0; the pixels then follow the palette.
  if (bits != 0) {
    if (bits < kFileHeaderSize) return FailedPicture(PictureError::kBadHeader);
    // The file counts this offset from its own start, DecodeDib from the end of the file header:
    // 54 becomes 40.
    placement.bits_offset = bits - kFileHeaderSize;
  }
  PictureFile file;
  file.pages.emplace_back();
  file.error = DecodeDib(in.Rest(kFileHeaderSize), placement, &file.pages[0]);
  // A failed decode leaves no half-filled page behind.
  if (file.error != PictureError::kNone) file.pages.clear();
  return file;
}

}  // namespace lexora::layout
