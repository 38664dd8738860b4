#ifndef LEXORA_AUTOMATION_BAR_PICTURE_H_
#define LEXORA_AUTOMATION_BAR_PICTURE_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lexora::shell {
struct AppState;
}

namespace lexora::automation {

// A button's picture: two 22 by 22 images side by side, the normal one at
// the left and the pressed one at the right. Pixels are 0xAARRGGBB, row by
// row from the top.
struct BarPicture {
  static constexpr int kWidth = 44;
  static constexpr int kHeight = 22;

  std::vector<uint32_t> pixels = std::vector<uint32_t>(kWidth * kHeight);

  uint32_t at(int x, int y) const { return pixels[y * kWidth + x]; }
  bool operator==(const BarPicture&) const = default;
};

// The numbers a button's picture may be given in the Modify Button dialog:
// the program's own pictures 100 to 178 and 200 to 235, then the picture
// files 300 to 326.
std::vector<int> OfferedPictures();

// Whether `number` is one of the program's own pictures.
bool IsProgramPicture(int number);
// One of the program's own pictures, drawn; picture 100 for any other
// number.
BarPicture ProgramPicture(int number);

// The picture file of a number of 300 or more: "NNN.BMP" in the home
// directory (or "NNN.bmp" when only that is there).
std::string PictureFilePath(const shell::AppState& app, int number);

// A bitmap file's image put into a picture: its top left 44 by 22 pixels,
// the rest of a smaller image the button face's grey. None when the
// bitmap decoder cannot read the bytes.
std::optional<BarPicture> DecodeBitmapPicture(std::span<const uint8_t> bytes);

// The picture that `number` selects: a program picture below 300, a
// picture file from 300 on; picture 100 for one that cannot be had.
BarPicture LoadBarPicture(shell::AppState& app, int number);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_BAR_PICTURE_H_
