#include "automation/bar_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "automation/button_bar.h"
#include "platform/byte_order.h"

namespace lexora::automation {
namespace {

// A bitmap file of `bits` a pixel with the pixel rows given bottom-up (or
// top-down for a negative height), and the palette.
std::vector<uint8_t> Bitmap(int32_t width, int32_t height, uint16_t bits,
                            const std::vector<uint32_t>& palette,
                            const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> bytes(54 + palette.size() * 4);
  bytes[0] = 'B';
  bytes[1] = 'M';
  platform::Put32Le(&bytes[10], static_cast<uint32_t>(bytes.size()));
  platform::Put32Le(&bytes[14], 40);
  platform::Put32Le(&bytes[18], static_cast<uint32_t>(width));
  platform::Put32Le(&bytes[22], static_cast<uint32_t>(height));
  platform::Put16Le(&bytes[26], 1);
  platform::Put16Le(&bytes[28], bits);
  platform::Put32Le(&bytes[46], static_cast<uint32_t>(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i) {
    platform::Put32Le(&bytes[54 + i * 4], palette[i]);
  }
  bytes.insert(bytes.end(), rows.begin(), rows.end());
  platform::Put32Le(&bytes[2], static_cast<uint32_t>(bytes.size()));
  return bytes;
}

TEST(ProgramPicture, EveryOfferedNumberHasItsOwnRaisedAndSunkImages) {
  std::set<std::vector<uint32_t>> seen;
  for (int number : OfferedPictures()) {
    if (number >= 300) continue;
    ASSERT_TRUE(IsProgramPicture(number)) << number;
    BarPicture picture = ProgramPicture(number);
    // Raised: a light top left corner and a black bottom right one; sunk
    // the other way round.
    EXPECT_EQ(picture.at(0, 0), 0xFFFFFFFFu) << number;
    EXPECT_EQ(picture.at(21, 21), 0xFF000000u) << number;
    EXPECT_EQ(picture.at(22, 0), 0xFF000000u) << number;
    EXPECT_EQ(picture.at(43, 21), 0xFFFFFFFFu) << number;
    EXPECT_TRUE(seen.insert(picture.pixels).second) << number << " repeats";
  }
  EXPECT_EQ(seen.size(), 79u + 36u);
  EXPECT_FALSE(IsProgramPicture(179));
  EXPECT_FALSE(IsProgramPicture(199));
  EXPECT_EQ(ProgramPicture(179), ProgramPicture(kDefaultPicture));
}

TEST(OfferedPictures, TheProgramsAndTheFilesInOrder) {
  std::vector<int> offered = OfferedPictures();
  ASSERT_EQ(offered.size(), 79u + 36u + 27u);
  EXPECT_EQ(offered.front(), 100);
  EXPECT_EQ(offered[78], 178);
  EXPECT_EQ(offered[79], 200);
  EXPECT_EQ(offered[114], 235);
  EXPECT_EQ(offered[115], 300);
  EXPECT_EQ(offered.back(), 326);
}

TEST(DecodeBitmapPicture, TheTopLeftOfTheImageOnTheButtonFace) {
  // Two by two: blue green (top), red white (bottom); rows padded to 4.
  std::vector<uint8_t> bottom_up = {0,   0, 255, 255, 255, 255, 0, 0,
                                    255, 0, 0,   0,   255, 0,   0, 0};
  std::optional<BarPicture> picture =
      DecodeBitmapPicture(Bitmap(2, 2, 24, {}, bottom_up));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->at(0, 0), 0xFF0000FFu);
  EXPECT_EQ(picture->at(1, 0), 0xFF00FF00u);
  EXPECT_EQ(picture->at(0, 1), 0xFFFF0000u);
  EXPECT_EQ(picture->at(1, 1), 0xFFFFFFFFu);
  // Beyond a smaller image, the button face.
  EXPECT_EQ(picture->at(2, 0), 0xFFC0C0C0u);
  EXPECT_EQ(picture->at(43, 21), 0xFFC0C0C0u);

  std::vector<uint8_t> top_down(bottom_up.begin() + 8, bottom_up.end());
  top_down.insert(top_down.end(), bottom_up.begin(), bottom_up.begin() + 8);
  EXPECT_EQ(DecodeBitmapPicture(Bitmap(2, -2, 24, {}, top_down)), picture);
}

TEST(DecodeBitmapPicture, PaletteImages) {
  // Four bits a pixel, two pixels: palette 0 and 1.
  std::optional<BarPicture> picture = DecodeBitmapPicture(
      Bitmap(2, 1, 4, {0x00112233, 0x00445566}, {0x01, 0, 0, 0}));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->at(0, 0), 0xFF112233u);
  EXPECT_EQ(picture->at(1, 0), 0xFF445566u);
  // One bit a pixel, its palette taken whole when the count is 0.
  std::vector<uint8_t> mono = Bitmap(8, 1, 1, {}, {0xA0, 0, 0, 0});
  mono.insert(mono.begin() + 54, {0, 0, 0, 0, 255, 255, 255, 0});
  platform::Put32Le(&mono[10], 62);
  picture = DecodeBitmapPicture(mono);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->at(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(picture->at(1, 0), 0xFF000000u);
  EXPECT_EQ(picture->at(2, 0), 0xFFFFFFFFu);
}

TEST(DecodeBitmapPicture, DamagedFilesGiveNothing) {
  std::vector<uint8_t> good = Bitmap(2, 2, 24, {}, std::vector<uint8_t>(16));
  ASSERT_TRUE(DecodeBitmapPicture(good));
  std::vector<std::vector<uint8_t>> damaged;
  damaged.push_back({});
  damaged.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 20));
  std::vector<uint8_t> bad = good;
  bad[0] = 'X';
  damaged.push_back(bad);
  bad = good;
  platform::Put32Le(&bad[10], 0xFFFFFFF0);  // pixels far past the end
  damaged.push_back(bad);
  bad = good;
  platform::Put32Le(&bad[18], 0x7FFFFFFF);  // width
  damaged.push_back(bad);
  bad = good;
  platform::Put32Le(&bad[22], 0x80000000);  // height
  damaged.push_back(bad);
  bad = good;
  platform::Put32Le(&bad[14], 0xFFFFFF00);  // header size
  damaged.push_back(bad);
  bad = good;
  platform::Put32Le(&bad[30], 1);  // compressed
  damaged.push_back(bad);
  // A palette said to be longer than the file.
  damaged.push_back(Bitmap(2, 1, 8, {1, 2}, std::vector<uint8_t>(4)));
  platform::Put32Le(&damaged.back()[46], 200);
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_FALSE(DecodeBitmapPicture(damaged[i])) << i;
  }
}

}  // namespace
}  // namespace lexora::automation
