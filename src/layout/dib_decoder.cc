/*
 * Decodes a device-independent bitmap, whether from a bitmap file or an icon, into a Picture.
 * DecodeDib reads the header, rejects combinations the later steps cannot handle, loads the
 * palette and checks that the pixel data is there before it allocates the picture. Run-length data
 * then goes through DecodeRle, while other rows are sampled pixel by pixel and turned into colours
 * by palette or channel masks. For icons a one-bit mask follows the colour rows and is applied
 * when the pixels carry no alpha of their own. An error during run-length decoding can leave the
 * picture partly filled.
 */
#include "layout/dib_decoder.h"

#include <bit>
#include <cstdlib>
#include <vector>

#include "layout/byte_reader.h"

namespace lexora::layout {

namespace {

enum Compression : uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitFields = 3,
  kAlphaBitFields = 6,
};

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
// The OS/2 second header: its compression 3 is a fax code, not masks.
constexpr uint32_t kOs2HeaderSize = 64;

// One colour channel held in some bits of a pixel.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  explicit Channel(uint32_t m = 0) : mask(m) {
    // A zero mask has to stop here: its trailing zero count is 32, and shifting a 32-bit value
    // that far is undefined.
    if (m == 0) return;
    shift = std::countr_zero(m);
    // The mask 0x03E0, for example, gives shift 5 and bits 5.
    bits = std::popcount(m >> shift);
  }
  // The channel widened to eight bits by repeating its high bits, so that
  // its largest value becomes 255.
  uint32_t Get(uint32_t pixel) const {
    if (bits == 0) return 0;
    uint32_t v = (pixel & mask) >> shift;
    // Channels wider than eight bits keep their top eight.
    if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
    uint32_t out = v << (8 - bits);
    // Each pass doubles the number of valid high bits. A five-bit 31 starts as 248 and becomes
    // 255; a five-bit 16 starts as 128 and becomes 132.
    for (int b = bits; b < 8; b *= 2) out |= out >> b;
    return out & 0xFF;
  }
};

struct DibHeader {
  uint32_t size = 0;
  int64_t width = 0;
  int64_t height = 0;  // negative: rows from the top down
  int bit_count = 0;
  uint32_t compression = kRgb;
  uint32_t colours_used = 0;
  Channel red, green, blue, alpha;
  uint64_t masks_after_header = 0;  // bytes of masks between header and palette
  int palette_entry = 4;            // RGBQUAD, or 3 in the core header
};

PictureError ReadHeader(ByteReader& in, DibHeader* h) {
  h->size = in.U32(0);
  if (in.failed()) return PictureError::kShortHeader;
  // The core header stores unsigned 16-bit sizes, so its rows cannot run from the top down.
  if (h->size == kCoreHeaderSize) {
    h->width = in.U16(4);
    h->height = in.U16(6);
    h->bit_count = in.U16(10);
    h->palette_entry = 3;
  } else if (h->size >= kInfoHeaderSize && h->size <= 1024) {
    h->width = in.S32(4);
    h->height = in.S32(8);
    h->bit_count = in.U16(14);
    h->compression = in.U32(16);
    h->colours_used = in.U32(32);
    if (h->size == kOs2HeaderSize && h->compression >= kBitFields) {
      return PictureError::kBadHeader;
    }
    if (h->compression == kBitFields || h->compression == kAlphaBitFields) {
      // The masks are part of a longer header, or follow the short one.
      uint64_t at = kInfoHeaderSize;
      int count = h->compression == kAlphaBitFields ? 4 : 3;
      if (h->size >= 56) count = 4;
      // Masks behind the short header push the palette back by 12 or 16 bytes.
      if (h->size == kInfoHeaderSize) h->masks_after_header = count * 4u;
      h->red = Channel(in.U32(at));
      h->green = Channel(in.U32(at + 4));
      h->blue = Channel(in.U32(at + 8));
      if (count == 4) h->alpha = Channel(in.U32(at + 12));
    }
  } else {
    return PictureError::kBadHeader;
  }
  // One test covers all the reads above, since the reader gives 0 past the end and remembers the
  // failure.
  if (in.failed()) return PictureError::kShortHeader;
  return PictureError::kNone;
}

// Limits bit_count to the depths SampleAt knows; the palette size and row length are computed from
// it later.
bool CompressionFits(const DibHeader& h) {
  switch (h.compression) {
    case kRgb:
      return h.bit_count == 1 || h.bit_count == 4 || h.bit_count == 8 ||
             h.bit_count == 16 || h.bit_count == 24 || h.bit_count == 32;
    case kRle8:
      return h.bit_count == 8;
    case kRle4:
      return h.bit_count == 4;
    case kBitFields:
    case kAlphaBitFields:
      return h.bit_count == 16 || h.bit_count == 32;
    default:
      return false;
  }
}

void DefaultMasks(DibHeader* h) {
  // One nonzero mask is enough to keep the file's own set. Uncompressed bitmaps arrive here
  // without masks and get five bits per channel at 16 bits, or one byte per channel at 24 and 32.
  if (h->red.mask != 0 || h->green.mask != 0 || h->blue.mask != 0) return;
  if (h->bit_count == 16) {
    h->red = Channel(0x7C00);
    h->green = Channel(0x03E0);
    h->blue = Channel(0x001F);
  } else {
    h->red = Channel(0xFF0000);
    h->green = Channel(0xFF00);
    h->blue = Channel(0xFF);
  }
}

class Palette {
 public:
  Pixel operator[](uint32_t index) const {
    // An index past the palette shows its first colour.
    if (index < colours_.size()) return colours_[index];
    // Above eight bits per pixel no palette is loaded, and this black becomes the fill colour of
    // the new picture.
    return colours_.empty() ? kBlack : colours_[0];
  }
  std::vector<Pixel> colours_;
};

// Sets the pixels a run-length bitmap gives; rows it skips keep index 0.
PictureError DecodeRle(std::span<const uint8_t> data, const DibHeader& h,
                       const Palette& palette, Picture* out) {
  const bool four = h.compression == kRle4;
  const int width = out->width;
  const int height = out->height;
  int64_t x = 0;
  int64_t row = 0;  // from the bottom
  auto put = [&](uint32_t index) {
    // Pixels outside the picture are dropped, but x still advances so that later positions stay
    // right.
    if (x < width && row < height) {
      out->at(static_cast<int>(x), static_cast<int>(height - 1 - row)) =
          palette[index];
    }
    ++x;
  };
  size_t at = 0;
  // The end-of-bitmap code is not required once all rows are done. Each pass consumes at least two
  // bytes, so the loop also ends when the data does.
  while (row < height) {
    if (at + 2 > data.size()) return PictureError::kShortHeader;
    uint8_t count = data[at];
    uint8_t value = data[at + 1];
    at += 2;
    if (count > 0) {
      for (int i = 0; i < count && x < width; ++i) {
        // A four-bit run alternates the two halves of the byte, high half first: count 5 and value
        // 0x12 give 1, 2, 1, 2, 1.
        put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
      }
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++row;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // move right and up
      if (at + 2 > data.size()) return PictureError::kShortHeader;
      x += data[at];
      row += data[at + 1];
      at += 2;
    } else {  // a run of `value` literal pixels, padded to a word
      // Five four-bit literals take 3 bytes, and the position then moves on by 4 to stay on a word
      // boundary.
      size_t bytes = four ? (value + 1u) / 2 : value;
      if (at + bytes > data.size()) return PictureError::kShortHeader;
      for (int i = 0; i < value; ++i) {
        uint8_t b = data[at + (four ? i / 2 : i)];
        put(four ? ((i & 1) ? b & 0x0F : b >> 4) : b);
      }
      at += (bytes + 1) & ~size_t{1};
    }
  }
  return PictureError::kNone;
}

// The caller must pass a row that holds pixel x, as nothing is checked here. Below eight bits the
// leftmost pixel sits in the highest bits; 24-bit samples come out with red on top, matching the
// default masks.
uint32_t SampleAt(std::span<const uint8_t> row, int64_t x, int bits) {
  switch (bits) {
    case 1:
      return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4:
      return (x & 1) ? row[x / 2] & 0x0F : row[x / 2] >> 4;
    case 8:
      return row[x];
    case 16:
      return platform::Get16Le(&row[x * 2]);
    case 24:
      return static_cast<uint32_t>(row[x * 3 + 2]) << 16 |
             static_cast<uint32_t>(row[x * 3 + 1]) << 8 | row[x * 3];
    default:
      return platform::Get32Le(&row[x * 4]);
  }
}

// An icon's mask: a set bit leaves the pixel transparent.
void ApplyIconMask(ByteReader& in, uint64_t at, Picture* out) {
  // Mask rows have one bit per pixel and their own padding to four bytes: a width of 48 takes 8
  // bytes.
  uint64_t stride = ((static_cast<uint64_t>(out->width) + 31) / 32) * 4;
  for (int r = 0; r < out->height; ++r) {
    std::span<const uint8_t> row = in.Rest(at + r * stride);
    if (row.size() < stride) return;  // a mask cut short hides nothing more
    int y = out->height - 1 - r;
    for (int x = 0; x < out->width; ++x) {
      if (SampleAt(row, x, 1) != 0) out->at(x, y) = 0;
    }
  }
}

}  // namespace

PictureError DecodeDib(std::span<const uint8_t> dib, DibPlacement placement,
                       Picture* out) {
  ByteReader in(dib);
  DibHeader h;
  if (PictureError e = ReadHeader(in, &h); e != PictureError::kNone) return e;
  if (!CompressionFits(h) || h.width <= 0 || h.height == 0) {
    return PictureError::kBadHeader;
  }
  bool top_down = h.height < 0;
  // The height is held in 64 bits, so even the lowest 32-bit value can be negated.
  int64_t height = std::llabs(h.height);
  if (placement.icon) {
    if (top_down) return PictureError::kBadHeader;
    // An icon's header counts the colour rows and the mask rows together: 64 stands for a picture
    // 32 high.
    height /= 2;
  }
  bool compressed = h.compression == kRle8 || h.compression == kRle4;
  if (compressed && top_down) return PictureError::kBadHeader;
  if (!PictureSizeAllowed(h.width, height)) {
    // Halving an icon height of 1 gives 0, which is reported as a bad header, not as a size beyond
    // the limit.
    return height == 0 ? PictureError::kBadHeader : PictureError::kTooLarge;
  }

  Palette palette;
  uint64_t palette_at = h.size + h.masks_after_header;
  uint64_t palette_count = h.colours_used;
  if (h.bit_count <= 8) {
    uint64_t most = uint64_t{1} << h.bit_count;
    // A count of 0 stands for a full palette, such as 256 entries at eight bits; a larger count is
    // cut to that.
    if (palette_count == 0 || palette_count > most) palette_count = most;
  } else if (palette_count > 256) {
    return PictureError::kBadHeader;
  }
  if (!in.Has(palette_at, palette_count * h.palette_entry)) {
    return PictureError::kShortHeader;
  }
  if (h.bit_count <= 8) {
    for (uint64_t i = 0; i < palette_count; ++i) {
      uint64_t p = palette_at + i * h.palette_entry;
      // Palette entries store blue first, then green and red.
      palette.colours_.push_back(Rgb(in.U8(p + 2), in.U8(p + 1), in.U8(p)));
    }
  }
  // Without a given offset the pixels follow the palette. Above eight bits its colours are not
  // loaded, yet its bytes still have to be stepped over.
  uint64_t bits = placement.bits_offset.value_or(
      palette_at + palette_count * h.palette_entry);

  int width = static_cast<int>(h.width);
  int rows = static_cast<int>(height);
  uint64_t stride =
      ((static_cast<uint64_t>(width) * h.bit_count + 31) / 32) * 4;
  if (!compressed) {
    // The last row may lack its padding.
    uint64_t last = (static_cast<uint64_t>(width) * h.bit_count + 7) / 8;
    // Five pixels of 24 bits fill 15 bytes in a stride of 16; the final row needs only the 15.
    // Passing this check is what lets the loop below sample rows unchecked.
    if (!in.Has(bits, stride * (rows - 1) + last)) {
      return PictureError::kShortHeader;
    }
  } else if (!in.Has(bits, 2)) {
    return PictureError::kShortHeader;
  }
  // Filling with palette entry 0 gives their colour to the pixels that run-length data skips.
  if (!NewPicture(width, rows, palette[0], out)) return PictureError::kTooLarge;

  if (compressed) {
    return DecodeRle(in.Rest(bits), h, palette, out);
  }
  DefaultMasks(&h);
  bool has_alpha = h.bit_count == 32 && (placement.icon || h.alpha.bits > 0);
  // A 32-bit icon that names no alpha mask is read with alpha in its top byte.
  if (placement.icon && h.alpha.bits == 0) h.alpha = Channel(0xFF000000u);
  bool any_alpha = false;
  for (int r = 0; r < rows; ++r) {
    std::span<const uint8_t> row = in.Rest(bits + r * stride);
    int y = top_down ? r : rows - 1 - r;
    for (int x = 0; x < width; ++x) {
      uint32_t v = SampleAt(row, x, h.bit_count);
      Pixel p;
      if (h.bit_count <= 8) {
        p = palette[v];
      } else {
        p = Rgb(h.red.Get(v), h.green.Get(v), h.blue.Get(v));
        if (has_alpha) {
          uint32_t a = h.alpha.Get(v);
          any_alpha = any_alpha || a != 0;
          p = (p & 0x00FFFFFFu) | (a << 24);
        }
      }
      out->at(x, y) = p;
    }
  }
  // Alpha all zero means the writer did not use it: every pixel shows.
  if (has_alpha && !any_alpha) {
    for (Pixel& p : out->pixels) p |= kOpaque;
  }
  if (placement.icon && !(has_alpha && any_alpha)) {
    // The mask starts right after the last full colour row. It is left out when the alpha channel
    // is in use, which then decides transparency alone.
    ApplyIconMask(in, bits + stride * rows, out);
  }
  return PictureError::kNone;
}

}  // namespace lexora::layout
