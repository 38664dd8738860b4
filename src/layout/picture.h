#ifndef LEXORA_LAYOUT_PICTURE_H_
#define LEXORA_LAYOUT_PICTURE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lexora::layout {

// The most pixels one page may have: 32 Mi pixels, 128 MiB of buffer. A
// header naming more is refused before anything is allocated, so that a
// lying size can cost no more than this.
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 25;
// The most pages a file may hold, and the most pixels of all of them.
inline constexpr int kMaxPicturePages = 1000;
inline constexpr int64_t kMaxPictureFilePixels = int64_t{1} << 26;

// A pixel is 0xAARRGGBB; alpha 0 is transparent (an icon's mask, a GIF's
// transparent colour), 0xFF opaque.
using Pixel = uint32_t;
inline constexpr Pixel kOpaque = 0xFF000000u;
inline constexpr Pixel kBlack = 0xFF000000u;
inline constexpr Pixel kWhite = 0xFFFFFFFFu;

inline constexpr Pixel Rgb(uint32_t r, uint32_t g, uint32_t b) {
  return kOpaque | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

// One decoded page: width × height pixels, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Pixel at(int x, int y) const {
    return pixels[static_cast<size_t>(y) * width + x];
  }
  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Why a picture could not be read; each is an extended message of the log.
enum class PictureError {
  kNone = 0,
  kBadHeader = 31,    // not the format its extension names, or a kind of it
                      // that is not read
  kTooLarge = 32,     // sizes past kMaxPicturePixels: no memory for it
  kCannotOpen = 33,   // the file is missing or cannot be read
  kShortHeader = 34,  // the file ends inside its header or its data
};

// What a decoder gives: the pages of the file (most formats have one), or
// the error and no page.
struct PictureFile {
  std::vector<Picture> pages;
  PictureError error = PictureError::kNone;
  bool ok() const { return error == PictureError::kNone && !pages.empty(); }
};

// A picture of width × height filled with `fill`; false, with nothing
// allocated, when a side is not positive or the pixels pass
// kMaxPicturePixels.
bool NewPicture(int width, int height, Pixel fill, Picture* out);

// Whether a picture of these sides may be made (what NewPicture checks).
bool PictureSizeAllowed(int64_t width, int64_t height);

// A file that failed with `error`.
PictureFile FailedPicture(PictureError error);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_PICTURE_H_
