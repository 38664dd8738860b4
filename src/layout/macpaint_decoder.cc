/*
 * Decodes a MacPaint file into one black and white page. It steps past a Macintosh header if there
 * is one, checks the picture header, then expands the rows one by one onto a white page.
 */
#include "layout/macpaint_decoder.h"

#include <array>
#include <cstring>

#include "layout/byte_reader.h"
#include "layout/pack_bits.h"

namespace lexora::layout {

namespace {

constexpr uint64_t kHeaderSize = 512;
constexpr uint64_t kMacHeaderSize = 128;
constexpr uint64_t kMacTypeAt = 65;
constexpr int kRowBytes = kMacPaintWidth / 8;

bool HasMacHeader(std::span<const uint8_t> bytes) {
  return bytes.size() >= kMacHeaderSize && bytes[0] == 0 &&
         std::memcmp(&bytes[kMacTypeAt], "PNTG", 4) == 0;
}

}  // namespace

PictureFile DecodeMacPaint(std::span<const uint8_t> bytes) {
  if (HasMacHeader(bytes)) bytes = bytes.subspan(kMacHeaderSize);
  ByteReader in(bytes);
  if (!in.Has(0, kHeaderSize)) return FailedPicture(PictureError::kShortHeader);
  // The version word is 0, 2 or 3; anything else is not this format.
  if (in.U16(0) != 0 || in.U8(2) != 0 || in.U8(3) > 3) {
    return FailedPicture(PictureError::kBadHeader);
  }
  Picture page;
  NewPicture(kMacPaintWidth, kMacPaintHeight, kWhite, &page);
  // One reader serves all rows, because a run may begin in one row and end in the next.
  PackBitsReader runs(in.Rest(kHeaderSize));
  std::array<uint8_t, kRowBytes> row;
  for (int y = 0; y < kMacPaintHeight; ++y) {
    if (!runs.Fill(row)) return FailedPicture(PictureError::kShortHeader);
    for (int x = 0; x < kMacPaintWidth; ++x) {
      // The highest bit is the leftmost pixel: x = 10 is bit 5 of row[1].
      if ((row[x / 8] >> (7 - x % 8)) & 1) page.at(x, y) = kBlack;
    }
  }
  PictureFile file;
  file.pages.push_back(std::move(page));
  return file;
}

}  // namespace lexora::layout
