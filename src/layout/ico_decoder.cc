#include "layout/ico_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "layout/byte_reader.h"
#include "layout/dib_decoder.h"

namespace lexora::layout {

namespace {

constexpr uint64_t kHeaderSize = 6;
constexpr uint64_t kEntrySize = 16;
constexpr int kIconSide = 32;
// The images tried, best first: a directory of thousands that each fail
// late costs no more than this.
constexpr size_t kMostTried = 4;

struct Entry {
  int width = 0;  // 0 in the directory means 256
  int height = 0;
  int bits = 0;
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
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i) {
    uint64_t at = kHeaderSize + i * kEntrySize;
    Entry e;
    e.width = in.U8(at) == 0 ? 256 : in.U8(at);
    e.height = in.U8(at + 1) == 0 ? 256 : in.U8(at + 1);
    e.bits = in.U16(at + 6);
    e.offset = in.U32(at + 12);
    entries.push_back(e);
  }
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const Entry& a, const Entry& b) { return Distance(a) < Distance(b); });
  // The best image that can be read: one held as PNG, or damaged, gives
  // way to the next best.
  PictureError first_error = PictureError::kNone;
  if (entries.size() > kMostTried) entries.resize(kMostTried);
  for (const Entry& e : entries) {
    PictureError error = PictureError::kBadHeader;
    PictureFile file;
    if (!in.Has(e.offset, 4)) {
      error = PictureError::kShortHeader;
    } else if (in.U8(e.offset) != 0x89 || in.U8(e.offset + 1) != 'P') {
      // The directory's size may be wrong; the bitmap's own header bounds
      // it.
      file.pages.emplace_back();
      DibPlacement placement;
      placement.icon = true;
      error = DecodeDib(in.Rest(e.offset), placement, &file.pages[0]);
    }
    if (error == PictureError::kNone) return file;
    if (first_error == PictureError::kNone) first_error = error;
  }
  return FailedPicture(first_error);
}

}  // namespace lexora::layout
