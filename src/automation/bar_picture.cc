#include "automation/bar_picture.h"

#include <cstdint>
#include <string>

#include "automation/button_bar.h"
#include "platform/byte_order.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/paths.h"

namespace lexora::automation {
namespace {

constexpr uint32_t kFaceGrey = 0xFFC0C0C0;
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
// No picture file of a button is larger; a bigger one is not read.
constexpr int64_t kMaxPictureFileSize = 4 << 20;
constexpr int32_t kMaxSide = 4096;

uint32_t Opaque(uint8_t blue, uint8_t green, uint8_t red) {
  return 0xFF000000u | (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
}

}  // namespace

std::vector<int> OfferedPictures() {
  std::vector<int> numbers;
  for (int n = 100; n <= 178; ++n) numbers.push_back(n);
  for (int n = 200; n <= 235; ++n) numbers.push_back(n);
  for (int n = 300; n <= 326; ++n) numbers.push_back(n);
  return numbers;
}

std::string PictureFilePath(const shell::AppState& app, int number) {
  std::string name = std::to_string(number);
  std::string upper = shell::JoinPath(app.home_directory, name + ".BMP");
  if (app.platform.files != nullptr && !app.platform.files->Exists(upper)) {
    std::string lower = shell::JoinPath(app.home_directory, name + ".bmp");
    if (app.platform.files->Exists(lower)) return lower;
  }
  return upper;
}

std::optional<BarPicture> DecodeBitmapPicture(std::span<const uint8_t> bytes) {
  using platform::Get16Le;
  using platform::Get32Le;
  if (bytes.size() < kFileHeaderSize + kCoreHeaderSize) return std::nullopt;
  if (bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const uint8_t* info = bytes.data() + kFileHeaderSize;
  uint32_t data_offset = Get32Le(bytes.data() + 10);
  uint32_t header_size = Get32Le(info);

  int32_t width = 0;
  int32_t height = 0;
  uint16_t bits = 0;
  uint32_t palette_count = 0;
  size_t palette_entry = 4;
  if (header_size == kCoreHeaderSize) {
    width = Get16Le(info + 4);
    height = Get16Le(info + 6);
    bits = Get16Le(info + 10);
    palette_entry = 3;
  } else if (header_size >= kInfoHeaderSize &&
             header_size <= bytes.size() - kFileHeaderSize) {
    width = static_cast<int32_t>(Get32Le(info + 4));
    height = static_cast<int32_t>(Get32Le(info + 8));
    bits = Get16Le(info + 14);
    if (Get32Le(info + 16) != 0) return std::nullopt;  // compressed
    palette_count = Get32Le(info + 32);
  } else {
    return std::nullopt;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
    return std::nullopt;
  }
  bool top_down = height < 0;
  if (top_down) height = height == INT32_MIN ? 0 : -height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return std::nullopt;
  }

  if (bits <= 8) {
    uint32_t most = 1u << bits;
    if (palette_count == 0 || palette_count > most) palette_count = most;
  } else {
    palette_count = 0;
  }
  size_t palette_offset = kFileHeaderSize + header_size;
  if (palette_offset + size_t{palette_count} * palette_entry > bytes.size()) {
    return std::nullopt;
  }
  std::vector<uint32_t> palette(palette_count);
  for (uint32_t i = 0; i < palette_count; ++i) {
    const uint8_t* entry = bytes.data() + palette_offset + i * palette_entry;
    palette[i] = Opaque(entry[0], entry[1], entry[2]);
  }

  size_t stride = (size_t{static_cast<uint32_t>(width)} * bits + 31) / 32 * 4;
  if (data_offset > bytes.size() ||
      stride * static_cast<size_t>(height) > bytes.size() - data_offset) {
    return std::nullopt;
  }

  BarPicture picture;
  for (uint32_t& pixel : picture.pixels) pixel = kFaceGrey;
  int rows = height < BarPicture::kHeight ? height : BarPicture::kHeight;
  int columns = width < BarPicture::kWidth ? width : BarPicture::kWidth;
  for (int y = 0; y < rows; ++y) {
    int stored_row = top_down ? y : height - 1 - y;
    const uint8_t* row = bytes.data() + data_offset + stride * stored_row;
    for (int x = 0; x < columns; ++x) {
      uint32_t colour = 0xFF000000;
      if (bits >= 24) {
        const uint8_t* p = row + x * (bits / 8);
        colour = Opaque(p[0], p[1], p[2]);
      } else {
        int bit = x * bits;
        uint32_t index =
            (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // An index past the palette is drawn black.
        if (index < palette.size()) colour = palette[index];
      }
      picture.pixels[y * BarPicture::kWidth + x] = colour;
    }
  }
  return picture;
}

BarPicture LoadBarPicture(shell::AppState& app, int number) {
  if (number < 300) return ProgramPicture(number);
  if (app.platform.files == nullptr) return ProgramPicture(kDefaultPicture);
  std::string path = PictureFilePath(app, number);
  std::unique_ptr<platform::File> file =
      app.platform.files->Open(path, platform::OpenMode::kRead, nullptr);
  if (file == nullptr) return ProgramPicture(kDefaultPicture);
  int64_t size = file->Size();
  if (size <= 0 || size > kMaxPictureFileSize) {
    return ProgramPicture(kDefaultPicture);
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (file->ReadAt(0, bytes) != size) return ProgramPicture(kDefaultPicture);
  std::optional<BarPicture> picture = DecodeBitmapPicture(bytes);
  return picture ? *picture : ProgramPicture(kDefaultPicture);
}

}  // namespace lexora::automation
