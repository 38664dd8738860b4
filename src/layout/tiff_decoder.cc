/*
 * Decodes a TIFF file into one picture per image directory. DecodeTiff sets the byte order,
 * follows the chain of directories and hands the entries of each, as a Directory, to DecodePage.
 * There ReadLayout checks the tags and fills a Layout whose ranges the later steps rely on; each
 * strip is then unpacked, has its predictor undone and is turned into pixels. The ByteReader is
 * shared by reference, so its byte order must be set before any multi-byte value is read. A page
 * that fails ends the chain, and the pages before it are kept.
 */
#include "layout/tiff_decoder.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "layout/byte_reader.h"
#include "layout/fax_decoder.h"
#include "layout/lzw.h"
#include "layout/pack_bits.h"

namespace lexora::layout {

namespace {

enum Tag : uint16_t {
  kImageWidth = 256,
  kImageLength = 257,
  kBitsPerSample = 258,
  kCompression = 259,
  kPhotometric = 262,
  kFillOrder = 266,
  kStripOffsets = 273,
  kSamplesPerPixel = 277,
  kRowsPerStrip = 278,
  kStripByteCounts = 279,
  kPlanarConfiguration = 284,
  kT4Options = 292,
  kPredictor = 317,
  kColorMap = 320,
  kTileWidth = 322,
};

enum Compression : uint32_t {
  kPlain = 1,
  kFaxRle = 2,
  kFaxGroup3 = 3,
  kFaxGroup4 = 4,
  kLzw = 5,
  kPackBits = 32773,
};

enum Photometric : uint32_t {
  kWhiteIsZero = 0,
  kBlackIsZero = 1,
  kRgb = 2,
  kPalette = 3,
};

enum T4Option : uint32_t {
  kT4TwoDimensional = 1,
  kT4Uncompressed = 2,
};

constexpr uint32_t kHorizontalPredictor = 2;
constexpr uint32_t kLowBitFirst = 2;
constexpr int kMaxSamples = 4;
constexpr uint64_t kEntrySize = 12;

// values_at is already a position in the file, whether the values sit inside the entry or
// elsewhere, so Directory need not tell the two cases apart.
struct Entry {
  uint16_t type = 0;
  uint32_t count = 0;
  uint64_t values_at = 0;
};

// Refers to the reader without owning it, so the reader must outlive it. Values are read from the
// file at each request.
class Directory {
 public:
  Directory(ByteReader& in, std::map<uint16_t, Entry> entries)
      : in_(in), entries_(std::move(entries)) {}

  bool Has(uint16_t tag) const { return entries_.count(tag) != 0; }

  // Up to `most` values of a tag of bytes, shorts or longs; empty when the
  // tag is missing or of another type, or its values lie past the file.
  std::vector<uint32_t> Values(uint16_t tag, size_t most) const {
    std::vector<uint32_t> values;
    auto it = entries_.find(tag);
    if (it == entries_.end()) return values;
    const Entry& e = it->second;
    int size = e.type == 1 ? 1 : e.type == 3 ? 2 : e.type == 4 ? 4 : 0;
    // A count above `most` gives an empty result, not a shortened one, so the file's count cannot
    // make the vector larger than the caller expects.
    if (size == 0 || e.count > most) return values;
    // The product is taken in 64 bits: a count near 2^32 times 4 would wrap in 32 and pass the
    // range test.
    if (!in_.Has(e.values_at, uint64_t{e.count} * size)) return values;
    for (uint32_t i = 0; i < e.count; ++i) {
      uint64_t at = e.values_at + uint64_t{i} * size;
      values.push_back(size == 1   ? in_.U8(at)
                       : size == 2 ? in_.U16(at)
                                   : in_.U32(at));
    }
    return values;
  }
  // Gives `absent` for an unusable tag too, and for one that holds several values, since Values is
  // asked for one at most.
  uint32_t Value(uint16_t tag, uint32_t absent) const {
    std::vector<uint32_t> v = Values(tag, 1);
    return v.empty() ? absent : v[0];
  }

 private:
  ByteReader& in_;
  std::map<uint16_t, Entry> entries_;
};

// After ReadLayout returns kNone, width, height and rows_per_strip are at least 1, bits is 1, 2,
// 4, 8 or 16, samples is 1 to 4, and strip_offsets has one entry for each strip. strip_counts is
// either as long or empty.
struct Layout {
  int width = 0;
  int height = 0;
  int bits = 1;
  int samples = 1;
  uint32_t compression = kPlain;
  uint32_t photometric = kBlackIsZero;
  uint32_t predictor = 1;
  bool low_bit_first = false;
  uint32_t t4_options = 0;
  uint32_t rows_per_strip = 0;
  std::vector<uint32_t> strip_offsets;
  std::vector<uint32_t> strip_counts;
  std::vector<Pixel> palette;
  uint64_t row_bytes = 0;
};

// Swaps the nibbles, then the pairs, then the single bits: 0x01 becomes 0x10, 0x40 and at last
// 0x80.
uint8_t ReverseBits(uint8_t b) {
  b = static_cast<uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = static_cast<uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
  return static_cast<uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// On an error the layout may be half filled, so it is to be used only after kNone.
PictureError ReadLayout(const Directory& dir, Layout* l) {
  if (dir.Has(kTileWidth)) return PictureError::kBadHeader;
  int64_t width = dir.Value(kImageWidth, 0);
  int64_t height = dir.Value(kImageLength, 0);
  if (width == 0 || height == 0) return PictureError::kBadHeader;
  // The size is judged in 64 bits before it is narrowed to int, because the tags can hold values
  // up to 2^32 - 1.
  if (!PictureSizeAllowed(width, height)) return PictureError::kTooLarge;
  l->width = static_cast<int>(width);
  l->height = static_cast<int>(height);
  l->samples = static_cast<int>(dir.Value(kSamplesPerPixel, 1));
  if (l->samples < 1 || l->samples > kMaxSamples)
    return PictureError::kBadHeader;
  std::vector<uint32_t> bits = dir.Values(kBitsPerSample, kMaxSamples);
  l->bits = bits.empty() ? 1 : static_cast<int>(bits[0]);
  // Sample takes one depth for the whole pixel, so samples of unequal depth are refused.
  for (uint32_t b : bits) {
    if (static_cast<int>(b) != l->bits) return PictureError::kBadHeader;
  }
  if (l->bits != 1 && l->bits != 2 && l->bits != 4 && l->bits != 8 &&
      l->bits != 16) {
    return PictureError::kBadHeader;
  }
  l->compression = dir.Value(kCompression, kPlain);
  bool fax = l->compression == kFaxRle || l->compression == kFaxGroup3 ||
             l->compression == kFaxGroup4;
  if (!fax && l->compression != kPlain && l->compression != kLzw &&
      l->compression != kPackBits) {
    return PictureError::kBadHeader;
  }
  if (fax && (l->bits != 1 || l->samples != 1)) return PictureError::kBadHeader;
  l->photometric = dir.Value(kPhotometric, fax ? kWhiteIsZero : kBlackIsZero);
  switch (l->photometric) {
    case kWhiteIsZero:
    case kBlackIsZero:
      break;
    case kRgb:
      if (l->samples < 3) return PictureError::kBadHeader;
      break;
    case kPalette: {
      if (l->samples != 1 || l->bits > 8) return PictureError::kBadHeader;
      size_t entries = size_t{1} << l->bits;
      // The map holds all reds, then all greens, then all blues, as 16-bit values of which the
      // high byte is kept. With 4 bits there are 16 colours and 48 values, and colour 2 is made of
      // values 2, 18 and 34.
      std::vector<uint32_t> map = dir.Values(kColorMap, 3 * entries);
      if (map.size() != 3 * entries) return PictureError::kBadHeader;
      for (size_t i = 0; i < entries; ++i) {
        l->palette.push_back(
            Rgb(map[i] >> 8, map[entries + i] >> 8, map[2 * entries + i] >> 8));
      }
      break;
    }
    default:
      return PictureError::kBadHeader;
  }
  if (l->samples > 1 && dir.Value(kPlanarConfiguration, 1) != 1) {
    return PictureError::kBadHeader;
  }
  l->predictor = dir.Value(kPredictor, 1);
  // The predictor adds whole samples of 8 or 16 bits; smaller ones share a byte and UndoPredictor
  // has no case for them.
  if (l->predictor != 1 &&
      (l->predictor != kHorizontalPredictor || l->bits < 8)) {
    return PictureError::kBadHeader;
  }
  l->low_bit_first = dir.Value(kFillOrder, 1) == kLowBitFirst;
  l->t4_options = dir.Value(kT4Options, 0);
  if (l->t4_options & kT4Uncompressed) return PictureError::kBadHeader;
  uint32_t rows = dir.Value(kRowsPerStrip, l->height);
  // Zero, or more rows than the picture has, means one strip for the whole picture. This also
  // keeps the division below from dividing by zero.
  l->rows_per_strip =
      rows == 0 || rows > static_cast<uint32_t>(l->height) ? l->height : rows;
  // Rounds up: 100 rows in strips of 30 make 129 / 30 = 4 strips, the last of them 10 rows high.
  size_t strips = (l->height + l->rows_per_strip - 1) / l->rows_per_strip;
  l->strip_offsets = dir.Values(kStripOffsets, strips);
  if (l->strip_offsets.size() != strips) return PictureError::kBadHeader;
  l->strip_counts = dir.Values(kStripByteCounts, strips);
  if (!l->strip_counts.empty() && l->strip_counts.size() != strips) {
    return PictureError::kBadHeader;
  }
  // Rows start on a byte boundary: 10 pixels of 3 one-bit samples are 30 bits, which take 4 bytes.
  l->row_bytes =
      (static_cast<uint64_t>(l->width) * l->bits * l->samples + 7) / 8;
  return PictureError::kNone;
}

// Turns the stored bytes of one strip into rows of samples in `rows`.
PictureError DecodeStrip(std::span<const uint8_t> data, const Layout& l,
                         int row_count, std::vector<uint8_t>* rows) {
  std::vector<uint8_t> reversed;
  bool fax = l.compression == kFaxRle || l.compression == kFaxGroup3 ||
             l.compression == kFaxGroup4;
  // Fax data is left as it is, since the fax decoder is told the bit order itself. For the others
  // `data` is pointed at the reversed copy, which lives until the function returns.
  if (l.low_bit_first && !fax) {
    reversed.assign(data.begin(), data.end());
    for (uint8_t& b : reversed) b = ReverseBits(b);
    data = reversed;
  }
  uint64_t size = l.row_bytes * row_count;
  if (l.compression == kPlain && data.size() < size) {
    return PictureError::kShortHeader;
  }
  // The buffer gets its full size before decoding because the decoders write into it and do not
  // grow it. It is zeroed since the caller uses it again for each strip.
  rows->assign(size, 0);
  switch (l.compression) {
    case kPlain:
      std::copy_n(data.begin(), size, rows->begin());
      return PictureError::kNone;
    case kPackBits: {
      PackBitsReader runs(data);
      return runs.Fill(*rows) ? PictureError::kNone
                              : PictureError::kShortHeader;
    }
    case kLzw: {
      // The first LZW code of this format is a clear code, high bit first;
      // the old low-bit-first code is not read.
      if (data.size() >= 2 && data[0] == 0 && (data[1] & 1)) {
        // The clear code is 256 in nine bits. High bit first it begins with the byte 0x80; low bit
        // first it gives 0x00 and then a byte with its lowest bit set, which is the pattern
        // tested.
        return PictureError::kBadHeader;
      }
      bool damaged = false;
      size_t got = ExpandLzw(data, LzwKind::kTiff, 8, *rows, &damaged);
      if (got < size) {
        return damaged ? PictureError::kBadHeader : PictureError::kShortHeader;
      }
      return PictureError::kNone;
    }
    // Only the three fax codings get here, as ReadLayout has refused every compression without a
    // case above.
    default: {
      FaxCoding coding;
      coding.kind = l.compression == kFaxRle      ? FaxCoding::kModifiedHuffman
                    : l.compression == kFaxGroup3 ? FaxCoding::kGroup3
                                                  : FaxCoding::kGroup4;
      coding.two_dimensional = (l.t4_options & kT4TwoDimensional) != 0;
      coding.low_bit_first = l.low_bit_first;
      return DecodeFax(data, coding, l.width, row_count, *rows);
    }
  }
}

// Undoes the horizontal predictor: each sample was stored as its
// difference from the one before it in the row.
void UndoPredictor(const Layout& l, bool big_endian, uint8_t* row) {
  int stride = l.samples;
  if (l.bits == 8) {
    // Works from left to right in place, so the sample one pixel back is already restored. With
    // three samples, stored 10 20 30 5 0 255 becomes 10 20 30 15 20 29, the last sum wrapping at
    // 256.
    for (int64_t i = stride; i < int64_t{l.width} * stride; ++i) {
      row[i] = static_cast<uint8_t>(row[i] + row[i - stride]);
    }
    return;
  }
  auto get = [&](int64_t i) -> uint16_t {
    return big_endian ? platform::Get16Be(row + 2 * i)
                      : platform::Get16Le(row + 2 * i);
  };
  for (int64_t i = stride; i < int64_t{l.width} * stride; ++i) {
    uint16_t v = static_cast<uint16_t>(get(i) + get(i - stride));
    // The sum is written back in the file's byte order because Sample reads the row in that order
    // afterwards.
    if (big_endian) {
      row[2 * i] = static_cast<uint8_t>(v >> 8);
      row[2 * i + 1] = static_cast<uint8_t>(v);
    } else {
      row[2 * i] = static_cast<uint8_t>(v);
      row[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
  }
}

uint32_t Sample(const uint8_t* row, int64_t index, int bits, bool big_endian) {
  if (bits == 16) {
    return big_endian ? platform::Get16Be(row + 2 * index)
                      : platform::Get16Le(row + 2 * index);
  }
  // Samples are packed from the high bit down. For 2-bit samples, index 5 starts at bit 10: byte
  // 1, shifted right by 8 - 2 - 2 = 4 and masked with 3.
  int64_t bit = index * bits;
  return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

// Scales so that the largest sample becomes 255: 5 of 15 gives 85. The 16-bit case adds half the
// divisor to round, and its largest product still fits 32 bits.
uint32_t ToEightBits(uint32_t v, int bits) {
  if (bits == 16) return (v * 255 + 32767) / 65535;
  return v * 255 / ((1u << bits) - 1);
}

PictureError DecodePage(ByteReader& in, const Directory& dir, Picture* page) {
  Layout l;
  if (PictureError e = ReadLayout(dir, &l); e != PictureError::kNone) return e;
  if (!NewPicture(l.width, l.height, kWhite, page))
    return PictureError::kTooLarge;
  std::vector<uint8_t> rows;
  for (size_t s = 0; s < l.strip_offsets.size(); ++s) {
    int first = static_cast<int>(s * l.rows_per_strip);
    // The last strip may be shorter than the others, and its buffer is sized by this count.
    int count = std::min<int>(l.rows_per_strip, l.height - first);
    uint64_t offset = l.strip_offsets[s];
    std::span<const uint8_t> data = in.Rest(offset);
    if (data.empty()) return PictureError::kShortHeader;
    // Without byte counts a strip is given the rest of the file, and the decoder stops once its
    // rows are full. A count that reaches past the file is cut to what is there.
    if (!l.strip_counts.empty()) {
      data = data.first(std::min<uint64_t>(data.size(), l.strip_counts[s]));
    }
    if (PictureError e = DecodeStrip(data, l, count, &rows);
        e != PictureError::kNone) {
      return e;
    }
    for (int r = 0; r < count; ++r) {
      uint8_t* row = &rows[r * l.row_bytes];
      if (l.predictor == kHorizontalPredictor) {
        UndoPredictor(l, in.big_endian(), row);
      }
      for (int x = 0; x < l.width; ++x) {
        // Steps by whole pixels, so samples beyond those used for the colour, such as a fourth one
        // beside RGB, are passed over.
        int64_t i = int64_t{x} * l.samples;
        uint32_t v = Sample(row, i, l.bits, in.big_endian());
        Pixel p;
        if (l.photometric == kPalette) {
          // The index is in range: the sample has `bits` bits and the palette has 2^bits colours.
          p = l.palette[v];
        } else if (l.photometric == kRgb) {
          p = Rgb(
              ToEightBits(v, l.bits),
              ToEightBits(Sample(row, i + 1, l.bits, in.big_endian()), l.bits),
              ToEightBits(Sample(row, i + 2, l.bits, in.big_endian()), l.bits));
        } else {
          uint32_t g = ToEightBits(v, l.bits);
          if (l.photometric == kWhiteIsZero) g = 255 - g;
          p = Rgb(g, g, g);
        }
        page->at(x, first + r) = p;
      }
    }
  }
  return PictureError::kNone;
}

}  // namespace

PictureFile DecodeTiff(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  if (!in.Has(0, 8)) return FailedPicture(PictureError::kShortHeader);
  if (in.U8(0) == 'M' && in.U8(1) == 'M') {
    in.set_big_endian(true);
  } else if (in.U8(0) != 'I' || in.U8(1) != 'I') {
    return FailedPicture(PictureError::kBadHeader);
  }
  if (in.U16(2) != 42) return FailedPicture(PictureError::kBadHeader);

  PictureFile file;
  PictureError first_error = PictureError::kNone;
  std::set<uint64_t> seen;
  int64_t pixels = 0;
  uint64_t at = in.U32(4);
  // A directory offset seen before ends the loop, so a chain that points back to itself cannot run
  // for ever.
  while (at != 0 && seen.insert(at).second &&
         static_cast<int>(file.pages.size()) < kMaxPicturePages) {
    if (!in.Has(at, 2)) {
      first_error = PictureError::kShortHeader;
      break;
    }
    uint16_t count = in.U16(at);
    // Covers the 12-byte entries and the 4-byte offset of the next directory behind them, so the
    // reads below need no checks of their own.
    if (!in.Has(at + 2, count * kEntrySize + 4)) {
      first_error = PictureError::kShortHeader;
      break;
    }
    std::map<uint16_t, Entry> entries;
    for (uint16_t i = 0; i < count; ++i) {
      uint64_t e = at + 2 + i * kEntrySize;
      Entry entry;
      entry.type = in.U16(e + 2);
      entry.count = in.U32(e + 4);
      int size = entry.type == 1 ? 1 : entry.type == 3 ? 2 : 4;
      // Values of up to 4 bytes stand in the entry itself, longer ones at the offset it holds: two
      // shorts are read at e + 8, three shorts elsewhere. Types other than 1, 3 and 4 are counted
      // as 4 bytes here, but Values returns nothing for them.
      entry.values_at =
          uint64_t{entry.count} * size <= 4 ? e + 8 : in.U32(e + 8);
      // emplace keeps the first entry when a tag is repeated.
      entries.emplace(in.U16(e), entry);
    }
    Directory dir(in, std::move(entries));
    uint64_t next = in.U32(at + 2 + count * kEntrySize);
    Picture page;
    PictureError e = DecodePage(in, dir, &page);
    if (e != PictureError::kNone) {
      first_error = e;
      break;  // the pages before it are still shown
    }
    pixels += static_cast<int64_t>(page.pixels.size());
    // The page that passes the limit is dropped, and those before it are returned.
    if (pixels > kMaxPictureFilePixels) break;
    file.pages.push_back(std::move(page));
    at = next;
  }
  if (file.pages.empty()) {
    return FailedPicture(first_error == PictureError::kNone
                             ? PictureError::kBadHeader
                             : first_error);
  }
  return file;
}

}  // namespace lexora::layout
