/*
 * Reads a picture file into memory and passes its bytes to the decoder chosen by the extension of
 * its name; the content plays no part in that choice. ReadPicture runs the whole path: format,
 * opening, size, reading, decoding. A failure at one of these steps ends it with an error in the
 * PictureFile, which is logged in one place at the end.
 */
#include "layout/read_picture.h"

#include <vector>

#include "layout/bmp_decoder.h"
#include "layout/gif_decoder.h"
#include "layout/ico_decoder.h"
#include "layout/macpaint_decoder.h"
#include "layout/pcx_decoder.h"
#include "layout/tiff_decoder.h"
#include "layout/wmf_decoder.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/text.h"

namespace lexora::layout {

namespace {

struct Extension {
  const char* name;
  PictureFormat format;
};

// Sorted by name for the binary search.
constexpr Extension kExtensions[] = {
    {"BMP", PictureFormat::kBitmap},   {"DIB", PictureFormat::kBitmap},
    {"GIF", PictureFormat::kGif},      {"ICO", PictureFormat::kIcon},
    {"MAC", PictureFormat::kMacPaint}, {"PCX", PictureFormat::kPcx},
    {"TIF", PictureFormat::kTiff},     {"TIFF", PictureFormat::kTiff},
    {"WMF", PictureFormat::kMetafile},
};

}  // namespace

PictureFormat FormatOfFile(std::string_view path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a directory: "scans.bmp/page" has no extension.
  if (dot == std::string_view::npos ||
      (slash != std::string_view::npos && dot < slash)) {
    return PictureFormat::kUnknown;
  }
  std::string_view extension = path.substr(dot + 1);
  const Extension* first = std::begin(kExtensions);
  const Extension* last = std::end(kExtensions);
  // The search needs kExtensions in the order CompareNoCase gives; a new extension put out of
  // place may not be found.
  while (first < last) {
    const Extension* middle = first + (last - first) / 2;
    int order = shell::CompareNoCase(middle->name, extension);
    if (order == 0) return middle->format;
    if (order < 0) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  return PictureFormat::kUnknown;
}

PictureFile DecodePicture(PictureFormat format,
                          std::span<const uint8_t> bytes) {
  switch (format) {
    case PictureFormat::kBitmap:
      return DecodeBmp(bytes);
    case PictureFormat::kIcon:
      return DecodeIco(bytes);
    case PictureFormat::kMetafile:
      return DecodeWmf(bytes);
    case PictureFormat::kMacPaint:
      return DecodeMacPaint(bytes);
    case PictureFormat::kPcx:
      return DecodePcx(bytes);
    case PictureFormat::kTiff:
      return DecodeTiff(bytes);
    case PictureFormat::kGif:
      return DecodeGif(bytes);
    case PictureFormat::kUnknown:
      break;
  }
  return FailedPicture(PictureError::kBadHeader);
}

PictureFile ReadPicture(shell::AppState& app, const std::string& path) {
  // The steps run in a lambda so that each early return still reaches the logging below.
  PictureFile file = [&] {
    PictureFormat format = FormatOfFile(path);
    // Checked before opening, so a missing file with an unknown extension reports 31, not 33.
    if (format == PictureFormat::kUnknown) {
      return FailedPicture(PictureError::kBadHeader);
    }
    std::unique_ptr<platform::File> in =
        app.platform.files == nullptr
            ? nullptr
            : app.platform.files->Open(path, platform::OpenMode::kRead);
    if (in == nullptr) return FailedPicture(PictureError::kCannotOpen);
    int64_t size = in->Size();
    // Must come before the unsigned cast below, which would turn a negative size into a huge one
    // and report kTooLarge.
    if (size < 0) return FailedPicture(PictureError::kCannotOpen);
    // Tested before the buffer is made, so an oversized file costs no memory; exactly 64 MiB is
    // still read.
    if (static_cast<uint64_t>(size) > kMaxPictureFileBytes) {
      return FailedPicture(PictureError::kTooLarge);
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // Anything but the full size counts as a file that ended early, so a decoder is not given a
    // partly filled buffer.
    if (in->ReadAt(0, bytes) != size) {
      return FailedPicture(PictureError::kShortHeader);
    }
    return DecodePicture(format, bytes);
  }();
  if (file.error != PictureError::kNone) {
    // The enumerator's value is itself the message number, so renumbering PictureError changes
    // what is logged.
    shell::LogExtended(app, static_cast<unsigned>(file.error));
  }
  return file;
}

}  // namespace lexora::layout
