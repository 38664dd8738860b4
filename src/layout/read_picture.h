#ifndef LEXORA_LAYOUT_READ_PICTURE_H_
#define LEXORA_LAYOUT_READ_PICTURE_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "layout/picture.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The formats picture files are read in, told by the file's extension.
enum class PictureFormat {
  kUnknown,
  kBitmap,    // BMP, DIB
  kIcon,      // ICO
  kMetafile,  // WMF
  kMacPaint,  // MAC
  kPcx,       // PCX
  kTiff,      // TIF (TIFF too)
  kGif,       // GIF
};

// The largest picture file read; a larger one is kTooLarge unread.
inline constexpr uint64_t kMaxPictureFileBytes = uint64_t{64} << 20;

// The format of a file by its name's extension, case ignored.
PictureFormat FormatOfFile(std::string_view path);

// Decodes the bytes of a file of that format; kBadHeader for kUnknown.
PictureFile DecodePicture(PictureFormat format, std::span<const uint8_t> bytes);

// Reads the picture file at `path` by its extension. When it cannot be
// read, logs the extended message of the cause (33 the file cannot be
// opened, 34 it ends too soon, 31 it is not of its format or of a kind
// that is read, 32 it is too large) and returns no page; whoever shows the
// picture then shows string 712.
PictureFile ReadPicture(shell::AppState& app, const std::string& path);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_READ_PICTURE_H_
