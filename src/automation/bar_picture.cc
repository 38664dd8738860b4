/*
 * Finds, reads and decodes the picture a bar button shows. LoadBarPicture sends numbers below 300
 * to the drawing code and reads the others from the home directory through PictureFilePath and
 * DecodeBitmapPicture. Each step that fails ends in the default picture, so a caller gets
 * something to show whatever the number.
 */
#include "automation/bar_picture.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "automation/button_bar.h"
#include "layout/bmp_decoder.h"
#include "layout/picture.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/paths.h"

namespace lexora::automation {
namespace {

constexpr uint32_t kFaceGrey = 0xFFC0C0C0;
// No picture file of a button is larger; a bigger one is not read.
constexpr int64_t kMaxPictureFileSize = 4 << 20;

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
  // With neither spelling there, or no file system to ask, the upper-case path is returned, so the
  // result is no proof that the file exists.
  if (app.platform.files != nullptr && !app.platform.files->Exists(upper)) {
    std::string lower = shell::JoinPath(app.home_directory, name + ".bmp");
    if (app.platform.files->Exists(lower)) return lower;
  }
  return upper;
}

std::optional<BarPicture> DecodeBitmapPicture(std::span<const uint8_t> bytes) {
  layout::PictureFile file = layout::DecodeBmp(bytes);
  if (!file.ok()) return std::nullopt;
  const layout::Picture& image = file.pages.front();
  BarPicture picture;
  // A new picture's pixels are all zero, which is transparent black, so the grey goes down first
  // and the image over it.
  for (uint32_t& pixel : picture.pixels) pixel = kFaceGrey;
  int rows = std::min(image.height, BarPicture::kHeight);
  int columns = std::min(image.width, BarPicture::kWidth);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      // The picture's rows are 44 wide whatever the image's width: the pixel at x 3, y 2 goes to 2
      // * 44 + 3 = 91.
      picture.pixels[y * BarPicture::kWidth + x] = image.at(x, y);
    }
  }
  return picture;
}

BarPicture LoadBarPicture(shell::AppState& app, int number) {
  // Numbers in the gaps, such as 190, go this way too and come back as picture 100.
  if (number < 300) return ProgramPicture(number);
  if (app.platform.files == nullptr) return ProgramPicture(kDefaultPicture);
  std::string path = PictureFilePath(app, number);
  std::unique_ptr<platform::File> file =
      app.platform.files->Open(path, platform::OpenMode::kRead, nullptr);
  if (file == nullptr) return ProgramPicture(kDefaultPicture);
  int64_t size = file->Size();
  // Tested before the buffer is made, so the file's size cannot ask for more than 4 MB (4,194,304
  // bytes, which itself still passes).
  if (size <= 0 || size > kMaxPictureFileSize) {
    return ProgramPicture(kDefaultPicture);
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // A short read counts as a failure; otherwise the decoder would take the buffer's leftover zeros
  // for file data.
  if (file->ReadAt(0, bytes) != size) return ProgramPicture(kDefaultPicture);
  std::optional<BarPicture> picture = DecodeBitmapPicture(bytes);
  return picture ? *picture : ProgramPicture(kDefaultPicture);
}

}  // namespace lexora::automation
