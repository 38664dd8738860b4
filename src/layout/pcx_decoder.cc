/*
 * Decodes a PCX file into one page. DecodePcx checks the header and sides, builds the palette for
 * indexed pictures, and turns away data that is plainly too short before it makes the page. A
 * RunReader then fills one scan line at a time, its planes lying one after another, and each pixel
 * is put together from the same place in the planes: as colour bytes directly, or as a palette
 * index gathered by Sample.
 */
#include "layout/pcx_decoder.h"

#include <vector>

#include "layout/byte_reader.h"

namespace lexora::layout {

namespace {

constexpr uint64_t kHeaderSize = 128;
constexpr uint64_t kEgaPalette = 16;
constexpr uint64_t kVgaPaletteSize = 769;  // the marker 12 and 256 colours
constexpr uint8_t kVgaPaletteMarker = 12;

// The run-length code: a byte with both high bits set repeats the next
// byte as often as its six low bits say. Runs may cross scan lines, so the
// stream is read as one.
class RunReader {
 public:
  RunReader(std::span<const uint8_t> data, bool encoded)
      : data_(data), encoded_(encoded) {}

  // Fills `line`; false when the data ends first.
  bool Fill(std::vector<uint8_t>& line) {
    size_t i = 0;
    while (i < line.size()) {
      if (repeat_ > 0) {
        size_t n = std::min<size_t>(repeat_, line.size() - i);
        std::fill_n(line.begin() + i, n, value_);
        repeat_ -= n;
        i += n;
        continue;
      }
      if (at_ >= data_.size()) return false;
      uint8_t c = data_[at_++];
      // The bytes C3 07 give 07 three times; a byte below C0 stands for itself. A count of zero
      // uses up its value byte and gives nothing.
      if (encoded_ && (c & 0xC0) == 0xC0) {
        if (at_ >= data_.size()) return false;
        repeat_ = c & 0x3F;
        value_ = data_[at_++];
      } else {
        line[i++] = c;
      }
    }
    return true;
  }

 private:
  std::span<const uint8_t> data_;
  bool encoded_;
  size_t at_ = 0;
  size_t repeat_ = 0;
  uint8_t value_ = 0;
};

// The sample of pixel x, leftmost in the high bits. With 2 bits, x = 5 starts at bit 10, so byte 1
// is shifted right by 4. The depths 1, 2, 4 and 8 never straddle a byte.
uint32_t Sample(const uint8_t* plane, int x, int bits) {
  int bit = x * bits;
  return (plane[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

}  // namespace

PictureFile DecodePcx(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  if (!in.Has(0, kHeaderSize)) return FailedPicture(PictureError::kShortHeader);
  int bits = in.U8(3);
  int planes = in.U8(65);
  uint8_t encoding = in.U8(2);
  // Both corners belong to the picture, so 0 to 319 is 320 wide. Signed 64-bit sums let reversed
  // corners come out as zero or less and be refused below.
  int64_t width = int64_t{in.U16(8)} - in.U16(4) + 1;
  int64_t height = int64_t{in.U16(10)} - in.U16(6) + 1;
  uint64_t line_bytes = in.U16(66);
  if (in.U8(0) != 0x0A || encoding > 1 || width <= 0 || height <= 0) {
    return FailedPicture(PictureError::kBadHeader);
  }
  // A fourth plane is read with the line but plays no part in the colour.
  bool rgb = bits == 8 && (planes == 3 || planes == 4);
  // At most 8 bits in all keeps every index inside the 256 palette entries.
  bool indexed = (bits == 1 || bits == 2 || bits == 4 || bits == 8) &&
                 planes >= 1 && bits * planes <= 8;
  if (!rgb && !indexed) return FailedPicture(PictureError::kBadHeader);
  if (!PictureSizeAllowed(width, height)) {
    return FailedPicture(PictureError::kTooLarge);
  }
  // Each plane's line must hold the full width, or the pixel loop would read into the next plane
  // or past the line. Ten pixels of 1 bit need 2 bytes; spare bytes at the end are ignored.
  if (line_bytes * 8 < static_cast<uint64_t>(width) * bits) {
    return FailedPicture(PictureError::kBadHeader);
  }

  std::vector<Pixel> palette(256, kBlack);
  if (indexed && bits * planes <= 4) {
    for (uint64_t i = 0; i < kEgaPalette; ++i) {
      uint64_t at = 16 + i * 3;
      palette[i] = Rgb(in.U8(at), in.U8(at + 1), in.U8(at + 2));
    }
    if (bits * planes == 1 && palette[0] == palette[1]) {
      // A header without a palette: black and white.
      palette[0] = kBlack;
      palette[1] = kWhite;
    }
  } else if (indexed) {
    // The palette is looked for at the very end of the file. For a short file this subtraction
    // wraps, so `at` is used only after the size test.
    uint64_t at = bytes.size() - kVgaPaletteSize;
    if (bytes.size() >= kHeaderSize + kVgaPaletteSize &&
        in.U8(at) == kVgaPaletteMarker) {
      for (uint64_t i = 0; i < 256; ++i) {
        uint64_t p = at + 1 + i * 3;
        palette[i] = Rgb(in.U8(p), in.U8(p + 1), in.U8(p + 2));
      }
    } else {
      for (uint32_t i = 0; i < 256; ++i) palette[i] = Rgb(i, i, i);
    }
  }

  // Two bytes of runs give at most 63, so data far too short for the sides
  // is refused before the picture is made.
  uint64_t total = line_bytes * planes * static_cast<uint64_t>(height);
  uint64_t data = bytes.size() - kHeaderSize;
  // Only a rough bound, since a palette at the end counts as data too; Fill still reports data
  // that ends early.
  if (encoding == 1 ? data * 63 / 2 + 63 < total : data < total) {
    return FailedPicture(PictureError::kShortHeader);
  }
  Picture page;
  if (!NewPicture(static_cast<int>(width), static_cast<int>(height), kBlack,
                  &page)) {
    return FailedPicture(PictureError::kTooLarge);
  }
  RunReader runs(in.Rest(kHeaderSize), encoding == 1);
  std::vector<uint8_t> line(line_bytes * planes);
  for (int y = 0; y < page.height; ++y) {
    if (!runs.Fill(line)) return FailedPicture(PictureError::kShortHeader);
    for (int x = 0; x < page.width; ++x) {
      if (rgb) {
        page.at(x, y) =
            Rgb(line[x], line[line_bytes + x], line[2 * line_bytes + x]);
        continue;
      }
      uint32_t index = 0;
      for (int p = 0; p < planes; ++p) {
        // Plane 0 gives the lowest bits: four 1-bit planes holding 1, 0, 1, 1 make index 13.
        index |= Sample(&line[p * line_bytes], x, bits) << (p * bits);
      }
      page.at(x, y) = palette[index];
    }
  }
  PictureFile file;
  file.pages.push_back(std::move(page));
  return file;
}

}  // namespace lexora::layout
