// Pictures whose headers lie, whose data ends early or loops, and sides
// too large to hold: each is refused with its error, nothing is made past
// the caps, and nothing reads outside the file (the sanitizers watch).

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "layout/bmp_decoder.h"
#include "layout/gif_decoder.h"
#include "layout/ico_decoder.h"
#include "layout/macpaint_decoder.h"
#include "layout/pcx_decoder.h"
#include "layout/picture_tools.h"
#include "layout/read_picture.h"
#include "layout/tiff_decoder.h"
#include "layout/wmf_decoder.h"
#include "platform/temp_dir.h"

namespace lexora::layout {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first and grows the buffer when needed, so writing at b->size() appends.
// Bytes skipped over by the growth become zero.
void Put16(Bytes* b, size_t at, uint32_t v) {
  if (b->size() < at + 2) b->resize(at + 2);
  (*b)[at] = static_cast<uint8_t>(v);
  (*b)[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(Bytes* b, size_t at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

// A bitmap file header and info header of the given sides, 24 bits a
// pixel, followed by `pixel_bytes` bytes.
Bytes Bitmap(int32_t width, int32_t height, size_t pixel_bytes) {
  // The 54 bytes are a file header of 14 and an info header of 40; offset 10 holds where the
  // pixels start. The pixel count given need not match the sides, which is how a header is made to
  // lie.
  Bytes b(54 + pixel_bytes, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(&b, 10, 54);
  Put32(&b, 14, 40);
  Put32(&b, 18, static_cast<uint32_t>(width));
  // A negative height keeps its bits in the cast and means that the rows run from the top down.
  Put32(&b, 22, static_cast<uint32_t>(height));
  Put16(&b, 26, 1);
  Put16(&b, 28, 24);
  return b;
}

// Builds an icon file with one image. Its bitmap header states twice the height, since the mask's
// rows follow the colour rows, and it goes without the 14-byte file header. The image starts at
// 22, after 6 bytes of header and one 16-byte entry. That entry says 32 by 32 whatever the
// arguments, so the large sides stand only in the bitmap header.
Bytes Icon(int32_t width, int32_t height) {
  Bytes dib = Bitmap(width, height * 2, 0);
  dib.erase(dib.begin(), dib.begin() + 14);
  Bytes b(22, 0);
  Put16(&b, 2, 1);
  Put16(&b, 4, 1);
  b[6] = 32;
  b[7] = 32;
  Put32(&b, 18, 22);
  b.insert(b.end(), dib.begin(), dib.end());
  return b;
}

Bytes Pcx(int width, int height, size_t data_bytes) {
  Bytes b(128 + data_bytes, 0);
  b[0] = 0x0A;
  b[1] = 5;
  b[2] = 1;
  b[3] = 8;
  // The header holds the last column and row, not the sides, hence the 1 taken off.
  Put16(&b, 8, width - 1);
  Put16(&b, 10, height - 1);
  b[65] = 3;
  Put16(&b, 66, width);
  return b;
}

// Writes both the screen and its single image with the same sides. The image data is one block of
// a single byte, so large sides cost no more bytes than small ones.
Bytes Gif(int width, int height) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(&b, 6, width);
  Put16(&b, 8, height);
  b.push_back(0);  // no colour table
  b.push_back(0);
  b.push_back(0);
  Bytes image = {0x2C, 0, 0, 0, 0};
  b.insert(b.end(), image.begin(), image.end());
  Put16(&b, b.size(), width);
  Put16(&b, b.size(), height);
  Bytes rest = {0, 2, 1, 0x44, 0, 0x3B};
  b.insert(b.end(), rest.begin(), rest.end());
  return b;
}

// A little-endian TIFF of one directory at offset 8 with these tags (all
// longs), its next-directory offset `next`.
Bytes Tiff(const std::vector<std::pair<uint16_t, uint32_t>>& tags,
           uint32_t next = 0) {
  Bytes b = {'I', 'I', 42, 0};
  Put32(&b, 4, 8);
  Put16(&b, 8, static_cast<uint32_t>(tags.size()));
  // Entries start after the two-byte count at offset 8 and take 12 bytes each: tag, type 4 for a
  // long, a count of one, and the value itself. The next-directory offset follows the last entry.
  size_t at = 10;
  for (auto [tag, value] : tags) {
    Put16(&b, at, tag);
    Put16(&b, at + 2, 4);
    Put32(&b, at + 4, 1);
    Put32(&b, at + 8, value);
    at += 12;
  }
  Put32(&b, at, next);
  return b;
}

struct HostileCase {
  const char* name;
  Bytes bytes;
  PictureFile (*decode)(std::span<const uint8_t>);
  PictureError error;
};

TEST(HostilePictureTest, EachIsRefusedWithItsError) {
  Bytes not_bm = Bitmap(2, 2, 16);
  not_bm[0] = 'X';
  Bytes reserved = Bitmap(2, 2, 16);
  reserved[6] = 1;
  Bytes rle_runs_off = Bitmap(4, 4, 4);  // RLE8 data that never ends
  // Makes the bitmap eight-bit with run-length coding and one palette colour. The palette takes
  // the 4 bytes after the headers, so the pixel offset of 58 is also the end of the file and the
  // decoder finds no codes at all.
  Put16(&rle_runs_off, 28, 8);
  Put32(&rle_runs_off, 30, 1);
  Put32(&rle_runs_off, 46, 1);
  Put32(&rle_runs_off, 10, 58);
  Bytes bad_code = Gif(4, 4);
  // Third from the end is the block's only data byte, before the zero that ends the blocks and the
  // trailer.
  bad_code[bad_code.size() - 3] = 0x7F;  // a code no table holds
  // Sides of 60000 would need 3.6 thousand million pixels, so they must be refused from the header
  // before room is made. The files that lie have sides within the limits but too few bytes: 1000
  // by 1000 at 24 bits needs 3000000 and gets 10.
  const HostileCase cases[] = {
      {"bmp 60000 square", Bitmap(60000, 60000, 64), DecodeBmp,
       PictureError::kTooLarge},
      {"bmp top-down 60000 square", Bitmap(60000, -60000, 64), DecodeBmp,
       PictureError::kTooLarge},
      {"bmp lying about its pixels", Bitmap(1000, 1000, 10), DecodeBmp,
       PictureError::kShortHeader},
      {"bmp without BM", not_bm, DecodeBmp, PictureError::kBadHeader},
      {"bmp reserved word set", reserved, DecodeBmp, PictureError::kBadHeader},
      {"bmp short header", Bytes{'B', 'M', 0, 0, 0}, DecodeBmp,
       PictureError::kShortHeader},
      {"bmp run code ending early", rle_runs_off, DecodeBmp,
       PictureError::kShortHeader},
      {"ico 60000 square", Icon(60000, 60000), DecodeIco,
       PictureError::kTooLarge},
      {"pcx 60000 square", Pcx(60000, 60000, 64), DecodePcx,
       PictureError::kTooLarge},
      {"pcx lying about its data", Pcx(4000, 4000, 100), DecodePcx,
       PictureError::kShortHeader},
      {"gif 60000 square", Gif(60000, 60000), DecodeGif,
       PictureError::kTooLarge},
      {"gif code past the table", bad_code, DecodeGif,
       PictureError::kBadHeader},
      {"tif 60000 square",
       Tiff({{256, 60000}, {257, 60000}, {273, 8}, {279, 10}}), DecodeTiff,
       PictureError::kTooLarge},
      {"tif strip past the end",
       Tiff({{256, 100}, {257, 100}, {258, 8}, {273, 100000}, {279, 10000}}),
       DecodeTiff, PictureError::kShortHeader},
      {"tif tiles", Tiff({{256, 16}, {257, 16}, {322, 16}}), DecodeTiff,
       PictureError::kBadHeader},
      {"mac short", Bytes(100, 0), DecodeMacPaint, PictureError::kShortHeader},
      {"wmf short", Bytes{1, 0, 9},
       [](std::span<const uint8_t> b) { return DecodeWmf(b); },
       PictureError::kShortHeader},
  };
  for (const HostileCase& c : cases) {
    PictureFile file = c.decode(c.bytes);
    EXPECT_EQ(file.error, c.error) << c.name;
    // A refused file must hand back no pages, not even one partly filled.
    EXPECT_TRUE(file.pages.empty()) << c.name;
  }
}

TEST(HostilePictureTest, AnIconImageThatCannotBeReadGivesWayToTheNext) {
  // Two images: 32 by 32 held as PNG (not read), then 2 by 2 as a bitmap.
  Bytes dib = Bitmap(2, 4, 2 * 8 + 2 * 4);
  dib.erase(dib.begin(), dib.begin() + 14);
  // The header and two entries take 6 + 32 = 38 bytes, where the first image begins. The second
  // begins at 46, after the eight bytes of the PNG signature.
  Bytes b(6 + 2 * 16, 0);
  Put16(&b, 2, 1);
  Put16(&b, 4, 2);
  b[6] = 32;
  b[7] = 32;
  Put32(&b, 6 + 12, 38);
  b[22] = 2;
  b[23] = 2;
  Put32(&b, 22 + 12, 38 + 8);
  Bytes png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
  b.insert(b.end(), png.begin(), png.end());
  b.insert(b.end(), dib.begin(), dib.end());
  PictureFile file = DecodeIco(b);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.pages[0].width, 2);
  // The PNG alone is refused.
  b.resize(38 + 8);
  // The file now ends after the PNG signature and the count says one image, so there is nothing
  // left to fall back on.
  Put16(&b, 4, 1);
  EXPECT_EQ(DecodeIco(b).error, PictureError::kBadHeader);
}

TEST(HostilePictureTest, DirectoriesThatLoopEndAtTheFirstSeenAgain) {
  // One grey pixel whose directory names itself as the next.
  Bytes b = Tiff({{256, 1}, {257, 1}, {258, 8}, {262, 1}, {273, 80}}, 8);
  // The directory with its five tags ends at 10 + 60 + 4 = 74. The fill puts 0x80 at offset 80,
  // which tag 273 names as the place of the pixel.
  b.resize(81, 0x80);
  PictureFile file = DecodeTiff(b);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.pages.size(), 1u);
  EXPECT_EQ(file.pages[0].at(0, 0), Rgb(0x80, 0x80, 0x80));
}

// Every cut of a real file is read without harm, and a file cut in half
// is never taken for whole.
TEST(HostilePictureTest, CutFilesAreRefused) {
  if (!ToolFound("convert")) GTEST_SKIP() << "ImageMagick's convert is missing";
  platform::TempDir dir;
  std::string in = dir.File("in.ppm");
  WritePnm(in,
           MakePicture(40, 30,
                       [](int x, int y) { return Rgb(x * 6, y * 8, x ^ y); }),
           false);
  const std::pair<const char*, const char*> kFormats[] = {
      {"BMP3", "bmp"}, {"BMP3", "rle.bmp"}, {"ICO", "ico"},
      {"PCX", "pcx"},  {"TIFF", "tif"},     {"GIF", "gif"},
  };
  for (auto [coder, extension] : kFormats) {
    std::string out = dir.File(std::string("cut.") + extension);
    std::string options = std::string(extension) == "rle.bmp"
                              ? "-colors 50 -type palette -compress RLE "
                              : "";
    ASSERT_TRUE(
        RunTool("convert '" + in + "' " + options + coder + ":'" + out + "'"));
    Bytes whole = ReadBytes(out);
    // The format is settled once from the whole file, so a cut that loses the leading bytes still
    // goes to the same decoder.
    PictureFormat format = FormatOfFile(out);
    // If the whole file did not decode, the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(DecodePicture(format, whole).ok()) << extension;
    // The step is 1 up to a cut of 50 and then grows by about a fiftieth of the length. The
    // headers are thus tried byte by byte, while long files stay quick.
    for (size_t cut = 0; cut < whole.size(); cut += 1 + cut / 50) {
      PictureFile file =
          DecodePicture(format, std::span<const uint8_t>(whole).first(cut));
      // Past the middle a cut may still decode, for instance when only closing bytes are lost, so
      // there only the kind of error is checked. It may not be kTooLarge, as the picture is just
      // 40 by 30.
      if (cut < whole.size() / 2) {
        EXPECT_FALSE(file.ok()) << extension << " cut at " << cut;
      }
      if (!file.ok()) {
        EXPECT_TRUE(file.error == PictureError::kShortHeader ||
                    file.error == PictureError::kBadHeader)
            << extension << " cut at " << cut;
      }
    }
  }
}

}  // namespace
}  // namespace lexora::layout
