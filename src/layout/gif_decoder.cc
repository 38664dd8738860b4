/*
 * Reads a GIF block by block and draws its images one after another on a single canvas, a copy of
 * which becomes a page after each image. A graphic control extension sets the transparent index
 * and the disposal for the image that follows. Disposal is applied after the page is copied, so it
 * shapes the next page and not its own. Damage in an image fails the whole file, while a missing
 * trailer, an unknown block or the page limits end it with the pages made so far.
 */
#include "layout/gif_decoder.h"

#include <array>
#include <cstring>
#include <vector>

#include "layout/byte_reader.h"
#include "layout/lzw.h"

namespace lexora::layout {

namespace {

constexpr uint8_t kExtension = 0x21;
constexpr uint8_t kImage = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kGraphicControl = 0xF9;
constexpr int kMaxMinBits = 11;  // codes are at most 12 bits

enum Disposal { kToBackground = 2, kToPrevious = 3 };

// Joins the data sub-blocks that start at *at and moves *at past their
// end; false when the file ends inside them (what was there is kept).
bool GatherSubBlocks(std::span<const uint8_t> bytes, size_t* at,
                     std::vector<uint8_t>* data) {
  // Each sub-block is a length byte and that many bytes; a length of 0 closes the chain. With null
  // for data the blocks are only passed over.
  while (*at < bytes.size()) {
    size_t length = bytes[(*at)++];
    if (length == 0) return true;
    size_t take = std::min(length, bytes.size() - *at);
    if (data != nullptr) {
      data->insert(data->end(), bytes.begin() + *at,
                   bytes.begin() + *at + take);
    }
    *at += take;
    if (take < length) return false;
  }
  return false;
}

std::vector<Pixel> ReadColourTable(ByteReader& in, size_t at, int entries) {
  // All 256 places are filled even when the file gives fewer colours, so any index byte can be
  // looked up.
  std::vector<Pixel> table(256, kBlack);
  for (int i = 0; i < entries; ++i) {
    size_t p = at + i * 3u;
    table[i] = Rgb(in.U8(p), in.U8(p + 1), in.U8(p + 2));
  }
  return table;
}

// The row in which stored row `row` of an interlaced image belongs.
int InterlacedRow(int row, int height) {
  static constexpr int kStart[] = {0, 4, 2, 1};
  static constexpr int kStep[] = {8, 8, 4, 2};
  // Each pass holds every kStep-th row from kStart on. In a height of 10 the passes hold 2, 1, 2
  // and 5 rows, so stored row 3 lies past the first two passes and is the first of the third: row
  // 2.
  for (int pass = 0; pass < 4; ++pass) {
    int rows = (height - kStart[pass] + kStep[pass] - 1) / kStep[pass];
    if (rows < 0) rows = 0;
    if (row < rows) return kStart[pass] + row * kStep[pass];
    row -= rows;
  }
  return height - 1;
}

}  // namespace

PictureFile DecodeGif(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  // The signature takes 6 bytes and the screen description 7.
  if (!in.Has(0, 13)) return FailedPicture(PictureError::kShortHeader);
  if (std::memcmp(bytes.data(), "GIF87a", 6) != 0 &&
      std::memcmp(bytes.data(), "GIF89a", 6) != 0) {
    return FailedPicture(PictureError::kBadHeader);
  }
  int screen_width = in.U16(6);
  int screen_height = in.U16(8);
  uint8_t flags = in.U8(10);
  size_t at = 13;
  std::vector<Pixel> global(256, kBlack);
  if (flags & 0x80) {
    // Three bits give 2 to 256 entries of three bytes each.
    int entries = 2 << (flags & 7);
    if (!in.Has(at, entries * 3u))
      return FailedPicture(PictureError::kShortHeader);
    global = ReadColourTable(in, at, entries);
    at += entries * 3u;
  }

  PictureFile file;
  Picture canvas;
  bool canvas_made = false;
  int64_t pixels_kept = 0;
  // No index byte equals -1, so nothing is transparent until an extension says so.
  int transparent = -1;
  int disposal = 0;
  while (true) {
    if (!in.Has(at, 1)) break;  // a missing trailer ends the file all the same
    uint8_t block = in.U8(at++);
    if (block == kTrailer) break;
    if (block == kExtension) {
      uint8_t label = in.U8(at++);
      // The six bytes are the length, the four data bytes and the closing 0. The position stays on
      // the length, so that GatherSubBlocks below passes over this extension like the others.
      if (label == kGraphicControl && in.Has(at, 6) && in.U8(at) == 4) {
        uint8_t packed = in.U8(at + 1);
        disposal = (packed >> 2) & 7;
        transparent = (packed & 1) ? in.U8(at + 4) : -1;
      }
      if (!GatherSubBlocks(bytes, &at, nullptr)) break;
      continue;
    }
    if (block != kImage) break;  // bytes after the images that mean nothing

    if (!in.Has(at, 9)) return FailedPicture(PictureError::kShortHeader);
    int left = in.U16(at);
    int top = in.U16(at + 2);
    int width = in.U16(at + 4);
    int height = in.U16(at + 6);
    uint8_t image_flags = in.U8(at + 8);
    at += 9;
    // An image's own table, if it has one, replaces the global one for this image only.
    std::vector<Pixel> colours = global;
    if (image_flags & 0x80) {
      int entries = 2 << (image_flags & 7);
      if (!in.Has(at, entries * 3u)) {
        return FailedPicture(PictureError::kShortHeader);
      }
      colours = ReadColourTable(in, at, entries);
      at += entries * 3u;
    }
    if (!in.Has(at, 1)) return FailedPicture(PictureError::kShortHeader);
    int min_bits = in.U8(at++);
    if (min_bits < 1 || min_bits > kMaxMinBits) {
      return FailedPicture(PictureError::kBadHeader);
    }
    // Sized once: later images that reach outside are clipped, so every page has the same size.
    if (!canvas_made) {
      // A screen smaller than its first image grows to hold it.
      int w = std::max(screen_width, left + width);
      int h = std::max(screen_height, top + height);
      if (!PictureSizeAllowed(w, h))
        return FailedPicture(PictureError::kTooLarge);
      NewPicture(w, h, 0, &canvas);
      canvas_made = true;
    }
    if (width == 0 || height == 0) {
      if (!GatherSubBlocks(bytes, &at, nullptr)) break;
      continue;
    }
    if (!PictureSizeAllowed(width, height)) {
      return FailedPicture(PictureError::kTooLarge);
    }
    // Each page is a full canvas however small its image, so the canvas is what counts towards the
    // limit.
    if (static_cast<int>(file.pages.size()) >= kMaxPicturePages ||
        pixels_kept + static_cast<int64_t>(canvas.pixels.size()) >
            kMaxPictureFilePixels) {
      break;  // the pages so far are shown; the rest would not fit
    }
    std::vector<uint8_t> codes;
    bool whole = GatherSubBlocks(bytes, &at, &codes);
    std::vector<uint8_t> indexes(static_cast<size_t>(width) * height);
    bool damaged = false;
    size_t written =
        ExpandLzw(codes, LzwKind::kGif, min_bits, indexes, &damaged);
    // Too few pixels are a bad file only when the data was complete and its codes were wrong;
    // otherwise the file was cut short.
    if (written < indexes.size()) {
      return FailedPicture(damaged && whole ? PictureError::kBadHeader
                                            : PictureError::kShortHeader);
    }

    Picture before;
    // The copy must be taken before drawing, and is made only when it will be put back.
    if (disposal == kToPrevious) before = canvas;
    bool interlaced = (image_flags & 0x40) != 0;
    for (int row = 0; row < height; ++row) {
      int y = top + (interlaced ? InterlacedRow(row, height) : row);
      // Interlaced rows do not come in order, so a row below the canvas says nothing about the
      // next one.
      if (y >= canvas.height) continue;
      for (int x = 0; x < width && left + x < canvas.width; ++x) {
        uint8_t index = indexes[static_cast<size_t>(row) * width + x];
        if (index == transparent) continue;
        canvas.at(left + x, y) = colours[index];
      }
    }
    file.pages.push_back(canvas);
    pixels_kept += static_cast<int64_t>(canvas.pixels.size());
    if (disposal == kToBackground) {
      // Clears only the image's own rectangle, to the value the canvas began with.
      for (int y = top; y < std::min(canvas.height, top + height); ++y) {
        for (int x = left; x < std::min(canvas.width, left + width); ++x) {
          canvas.at(x, y) = 0;
        }
      }
    } else if (disposal == kToPrevious) {
      canvas = std::move(before);
    }
    // An extension holds for one image; the next starts without one.
    transparent = -1;
    disposal = 0;
  }
  if (file.pages.empty()) return FailedPicture(PictureError::kShortHeader);
  return file;
}

}  // namespace lexora::layout
