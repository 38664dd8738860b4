#include "layout/ico_decoder.h"

#include <cstdlib>

#include "layout/byte_reader.h"
#include "layout/dib_decoder.h"

namespace lexora::layout {

namespace {

constexpr uint64_t kHeaderSize = 6;
constexpr uint64_t kEntrySize = 16;
constexpr int kIconSide = 32;

struct Entry {
  int width = 0;  // 0 in the directory means 256
  int height = 0;
  int bits = 0;
  uint32_t size = 0;
  uint32_t offset = 0;
};

// Lower is better: how far the entry is from 32 by 32, then fewer colours.
int64_t Distance(const Entry& e) {
  int64_t off = std::abs(e.width - kIconSide) + std::abs(e.height - kIconSide);
  return off * 64 - e.bits;
}

}  // namespace

PictureFile DecodeIco(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  if (!in.Has(0, kHeaderSize)) return FailedPicture(PictureError::kShortHeader);
  uint16_t type = in.U16(2);
  uint16_t count = in.U16(4);
  if (in.U16(0) != 0 || (type != 1 && type != 2) || count == 0) {
    return FailedPicture(PictureError::kBadHeader);
  }
  if (!in.Has(kHeaderSize, count * kEntrySize)) {
    return FailedPicture(PictureError::kShortHeader);
  }
  Entry best;
  bool found = false;
  for (int i = 0; i < count; ++i) {
    uint64_t at = kHeaderSize + i * kEntrySize;
    Entry e;
    e.width = in.U8(at) == 0 ? 256 : in.U8(at);
    e.height = in.U8(at + 1) == 0 ? 256 : in.U8(at + 1);
    e.bits = in.U16(at + 6);
    e.size = in.U32(at + 8);
    e.offset = in.U32(at + 12);
    if (!found || Distance(e) < Distance(best)) best = e;
    found = true;
  }
  if (!in.Has(best.offset, 4)) return FailedPicture(PictureError::kShortHeader);
  if (in.U8(best.offset) == 0x89 && in.U8(best.offset + 1) == 'P') {
    return FailedPicture(PictureError::kBadHeader);
  }
  // The directory's size may be wrong; the bitmap's own header bounds it.
  std::span<const uint8_t> dib = in.Rest(best.offset);
  PictureFile file;
  file.pages.emplace_back();
  DibPlacement placement;
  placement.icon = true;
  file.error = DecodeDib(dib, placement, &file.pages[0]);
  if (file.error != PictureError::kNone) file.pages.clear();
  return file;
}

}  // namespace lexora::layout
