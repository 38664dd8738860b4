// Pictures written by ImageMagick and netpbm in each format, decoded here
// and by ImageMagick, must give the same pixels.

#include <cstdio>
#include <string>

#include "gtest/gtest.h"
#include "layout/bmp_decoder.h"
#include "layout/gif_decoder.h"
#include "layout/ico_decoder.h"
#include "layout/macpaint_decoder.h"
#include "layout/pcx_decoder.h"
#include "layout/picture_tools.h"
#include "layout/tiff_decoder.h"
#include "platform/temp_dir.h"

namespace lexora::layout {
namespace {

using Decoder = PictureFile (*)(std::span<const uint8_t>);

// Chooses the picture a case starts from. kBilevel and kFax are written as PBM, the others as PPM.
enum class Source { kColour, kSixteen, kBilevel, kFax, kIcon };

// One file format variant to try. The name does double duty: the part before the first underscore
// becomes the file's extension, and the whole becomes the test's name, so it may hold only
// letters, digits and underscores and must be unique.
struct ToolCase {
  const char* name;
  const char* tool;  // needed besides convert
  Source source;
  // {in} is the source picture (PPM, or PBM when bilevel), {out} the file
  // to write.
  const char* command;
  Decoder decode;
  // The command that writes the file's pixels as PAM to standard output,
  // where ImageMagick is not the judge.
  const char* reader = nullptr;
};

// Draws the source pictures by formula, so no picture files are needed. The odd widths matter: 61
// pixels of three bytes make 183, which a format that pads its rows has to fill up, and a decoder
// that forgets the padding slants the picture.
Picture SourcePicture(Source source) {
  switch (source) {
    case Source::kColour:
      return MakePicture(61, 37, [](int x, int y) {
        return Rgb(x * 255 / 60, y * 255 / 36, (x * 7 + y * 13) & 0xFF);
      });
    case Source::kSixteen:
      return MakePicture(45, 29, [](int x, int y) {
        // Gives exactly 16 colours, each with its own red value from 0 to 240, so that the picture
        // fits a four-bit palette without loss.
        int i = (x / 3 + y / 2) % 16;
        return Rgb(i * 16, 255 - i * 16, (i & 3) * 85);
      });
    case Source::kIcon:
      return MakePicture(32, 32, [](int x, int y) {
        return Rgb(x * 8, y * 8, x == y ? 255 : 40);
      });
    case Source::kBilevel:
      return MakePicture(300, 200, [](int x, int y) {
        // A chequerboard of 7 by 5 cells, with a solid black block over columns 101 to 179 of the
        // first 50 rows. The block adds runs far longer than a cell.
        bool black = ((x / 7) ^ (y / 5)) & 1 || (x > 100 && x < 180 && y < 50);
        return black ? kBlack : kWhite;
      });
    case Source::kFax: {
      // Rows of runs of many lengths, past every make-up code (the longest
      // shared one is 2560), and rows that copy the row above with shifts,
      // as two-dimensional coding favours.
      uint32_t seed = 12345;
      // A small generator with a fixed seed, so each run of the test draws the same rows. The
      // unsigned product wraps by definition, and the result is taken from the upper bits because
      // the low bits of such a generator repeat quickly.
      auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
      };
      const int width = 3000, height = 40;
      std::vector<bool> black(width * height);
      for (int y = 0; y < height; ++y) {
        // Rows 1, 5, 9 and so on copy the row above, moved by -3 to 3 pixels, with the edge pixel
        // repeated where the source would lie outside. Row 0 is never a copy, so y - 1 stays in
        // range.
        if (y % 4 == 1) {
          int shift = static_cast<int>(next() % 7) - 3;
          for (int x = 0; x < width; ++x) {
            int from = std::clamp(x + shift, 0, width - 1);
            black[y * width + x] = black[(y - 1) * width + from];
          }
          continue;
        }
        int x = 0;
        // A row may begin with black. Fax coding starts each row with a white run, so such a row
        // needs a white run of length zero first.
        bool colour = next() & 1;
        while (x < width) {
          int kind = next() % 4;
          // Four kinds of run: 0 to 63, 0 to 1799, 1 to 4, and 1700 to 2699. The last kind can
          // pass 2560, which the width of 3000 leaves room for. A length of 0 draws nothing, so
          // the runs on either side of it join into one.
          int run = kind == 0   ? next() % 64
                    : kind == 1 ? next() % 1800
                    : kind == 2 ? 1 + next() % 4
                                : 1700 + next() % 1000;
          // The last run is cut at the row's end; without the test on x it would spill into the
          // next row.
          for (int i = 0; i < run && x < width; ++i) {
            black[y * width + x++] = colour;
          }
          colour = !colour;
        }
      }
      return MakePicture(width, height, [&](int x, int y) {
        return black[y * width + x] ? kBlack : kWhite;
      });
    }
  }
  return {};
}

class DecoderToolTest : public ::testing::TestWithParam<ToolCase> {};

// Puts the two paths into a command, each in single quotes for the shell. A suffix after the key
// still works, because '{out}.one' becomes a quoted path joined to .one. The search starts again
// from the beginning after each replacement, so it ends only if a path does not itself contain a
// key; nor may a path contain a single quote.
std::string Fill(std::string command, const std::string& in,
                 const std::string& out) {
  for (auto [key, value] :
       {std::pair<std::string, std::string>{"{in}", in}, {"{out}", out}}) {
    for (size_t at; (at = command.find(key)) != std::string::npos;) {
      command.replace(at, key.size(), "'" + value + "'");
    }
  }
  return command;
}

TEST_P(DecoderToolTest, DecodesAsImageMagickDoes) {
  const ToolCase& c = GetParam();
  // A machine without the tools skips the case instead of failing it.
  if (!ToolFound("convert")) GTEST_SKIP() << "ImageMagick's convert is missing";
  if (c.tool != nullptr && !ToolFound(c.tool)) {
    GTEST_SKIP() << c.tool << " is missing";
  }
  platform::TempDir dir;
  bool bilevel = c.source == Source::kBilevel || c.source == Source::kFax;
  std::string in = dir.File(bilevel ? "in.pbm" : "in.ppm");
  // The extension tells ImageMagick the format of those without a magic
  // number.
  std::string name = c.name;
  // For example, bmp_rle8 gives picture.bmp and mac_paint gives picture.mac. The name gif has no
  // underscore, so find returns npos and substr takes all of it.
  std::string out = dir.File("picture." + name.substr(0, name.find('_')));
  WritePnm(in, SourcePicture(c.source), bilevel);
  // Error output is dropped, so only the exit status tells whether the file was written.
  ASSERT_TRUE(RunTool(Fill(c.command, in, out) + " 2>/dev/null")) << c.command;

  std::vector<uint8_t> bytes = ReadBytes(out);
  PictureFile ours = c.decode(bytes);
  ASSERT_TRUE(ours.ok()) << c.name << ": error "
                         << static_cast<int>(ours.error);
  std::vector<Picture> theirs;
  if (c.reader == nullptr) {
    theirs = DecodeWithImageMagick(out);
  } else {
    std::string pam = dir.File("theirs.pam");
    // The reader may be a pipeline of several programs; the redirection added here applies to the
    // last one, which writes the PAM.
    ASSERT_TRUE(RunTool(Fill(c.reader, in, out) + " > '" + pam + "'"));
    theirs = ReadPam(pam);
  }
  // Has to stop the test on a difference, since the loop below indexes our pages by the other
  // decoder's count.
  ASSERT_EQ(ours.pages.size(), theirs.size()) << c.name;
  for (size_t i = 0; i < theirs.size(); ++i) {
    ExpectSamePixels(ours.pages[i], theirs[i],
                     std::string(c.name) + " page " + std::to_string(i + 1));
  }
}

// The prefix BMP3: asks for the older bitmap header, while BMP: leaves ImageMagick to choose a
// newer one. Limits such as 200 colours keep a picture within an eight-bit palette. Seven rows per
// strip cut the 40 fax rows into six strips, the last of five rows. The second page of the
// two-page TIFF is the negative of the first, so swapped or repeated pages are noticed.
constexpr ToolCase kCases[] = {
    {"bmp_24_bits", nullptr, Source::kColour, "convert {in} BMP3:{out}",
     DecodeBmp},
    {"bmp_8_bit_palette", nullptr, Source::kColour,
     "convert {in} -colors 200 -type palette BMP3:{out}", DecodeBmp},
    {"bmp_4_bit_palette", nullptr, Source::kSixteen,
     "convert {in} -type palette BMP3:{out}", DecodeBmp},
    {"bmp_1_bit", nullptr, Source::kBilevel,
     "convert {in} -type bilevel BMP3:{out}", DecodeBmp},
    {"bmp_rle8", nullptr, Source::kColour,
     "convert {in} -colors 100 -type palette -compress RLE BMP3:{out}",
     DecodeBmp},
    {"bmp_rle8_few_colours", nullptr, Source::kSixteen,
     "convert {in} -colors 200 -type palette -compress RLE BMP3:{out}",
     DecodeBmp},
    {"bmp_v5_header", nullptr, Source::kColour, "convert {in} BMP:{out}",
     DecodeBmp},
    {"bmp_32_bits_masks", nullptr, Source::kColour,
     "convert {in} -alpha set -channel A -evaluate set 100% BMP:{out}",
     DecodeBmp},
    {"bmp_core_header", "ppmtobmp", Source::kColour,
     "ppmtobmp -os2 {in} > {out}", DecodeBmp},
    {"bmp_netpbm_4_bits", "ppmtobmp", Source::kSixteen,
     "ppmtobmp -bpp=4 {in} > {out}", DecodeBmp},
    {"ico_32_by_32", nullptr, Source::kIcon, "convert {in} ICO:{out}",
     DecodeIco},
    {"ico_two_sizes", nullptr, Source::kIcon,
     "convert {in} \\( -clone 0 -resize 16x16 \\) ICO:{out} && convert "
     "{out}[1] ICO:{out}.one && mv {out}.one {out}",
     DecodeIco},
    {"pcx_24_bits", nullptr, Source::kColour, "convert {in} PCX:{out}",
     DecodePcx},
    {"pcx_8_bit_palette", nullptr, Source::kColour,
     "convert {in} -colors 200 -type palette PCX:{out}", DecodePcx},
    {"pcx_netpbm_24_bits", "ppmtopcx", Source::kColour,
     "ppmtopcx -24bit {in} > {out}", DecodePcx},
    {"pcx_netpbm_8_bits", "ppmtopcx", Source::kSixteen,
     "ppmtopcx -8bit {in} > {out}", DecodePcx},
    {"pcx_netpbm_4_planes", "ppmtopcx", Source::kSixteen,
     "ppmtopcx -planes=4 {in} > {out}", DecodePcx},
    {"pcx_netpbm_packed_4_bits", "ppmtopcx", Source::kSixteen,
     "ppmtopcx -packed {in} > {out}", DecodePcx},
    // ImageMagick shows a one-bit PCX without its palette, the reverse of
    // what the header's two colours say; netpbm reads it as they do.
    {"pcx_1_bit", "ppmtopcx", Source::kBilevel, "ppmtopcx {in} > {out}",
     DecodePcx, "pcxtoppm {out} | pamtopam"},
    // ImageMagick's MacPaint reader goes wrong at a byte run that crosses
    // the end of a row (here at row 196) and leaves the rest black; netpbm
    // reads it whole.
    {"mac_paint", "pbmtomacp", Source::kBilevel, "pbmtomacp {in} > {out}",
     DecodeMacPaint, "macptopbm {out} 2>/dev/null | pamtopam"},
    {"tif_plain", nullptr, Source::kColour,
     "convert {in} -compress None TIFF:{out}", DecodeTiff},
    {"tif_big_endian", nullptr, Source::kColour,
     "convert {in} -endian MSB -compress LZW TIFF:{out}", DecodeTiff},
    {"tif_lzw", nullptr, Source::kColour,
     "convert {in} -compress LZW TIFF:{out}", DecodeTiff},
    {"tif_lzw_predictor", nullptr, Source::kColour,
     "convert {in} -compress LZW -define tiff:predictor=2 TIFF:{out}",
     DecodeTiff},
    {"tif_pack_bits", nullptr, Source::kColour,
     "convert {in} -compress RLE TIFF:{out}", DecodeTiff},
    {"tif_palette", nullptr, Source::kSixteen,
     "convert {in} -type palette -compress LZW TIFF:{out}", DecodeTiff},
    {"tif_grey", nullptr, Source::kColour,
     "convert {in} -colorspace gray -compress None TIFF:{out}", DecodeTiff},
    {"tif_16_bits", nullptr, Source::kColour,
     "convert {in} -depth 16 -compress None TIFF:{out}", DecodeTiff},
    {"tif_bilevel_pack_bits", nullptr, Source::kBilevel,
     "convert {in} -compress RLE TIFF:{out}", DecodeTiff},
    {"tif_fax_group3", nullptr, Source::kFax,
     "convert {in} -compress Fax TIFF:{out}", DecodeTiff},
    {"tif_fax_group4", nullptr, Source::kFax,
     "convert {in} -compress Group4 TIFF:{out}", DecodeTiff},
    {"tif_fax_group3_2d", "pamtotiff", Source::kFax,
     "pamtotiff -g3 -2d -fill {in} > {out}", DecodeTiff},
    {"tif_fax_group3_1d", "pamtotiff", Source::kFax,
     "pamtotiff -g3 {in} > {out}", DecodeTiff},
    {"tif_fax_group4_netpbm", "pamtotiff", Source::kFax,
     "pamtotiff -g4 -rowsperstrip=7 {in} > {out}", DecodeTiff},
    {"tif_fax_modified_huffman", "pamtotiff", Source::kFax,
     "pamtotiff -packbits {in} > {out}.pb && convert {in} -compress Fax "
     "-define tiff:fill-order=lsb TIFF:{out}",
     DecodeTiff},
    {"tif_two_pages", nullptr, Source::kColour,
     "convert {in} \\( -clone 0 -negate \\) -compress LZW TIFF:{out}",
     DecodeTiff},
    {"gif", nullptr, Source::kColour, "convert {in} GIF:{out}", DecodeGif},
    {"gif_interlaced", nullptr, Source::kColour,
     "convert {in} -interlace GIF GIF:{out}", DecodeGif},
    {"gif_netpbm", "ppmtogif", Source::kSixteen, "ppmtogif {in} > {out}",
     DecodeGif},
    {"gif_bilevel", nullptr, Source::kBilevel, "convert {in} GIF:{out}",
     DecodeGif},
};

// Makes a separate test of each case, so a missing tool skips only the cases that need it. The
// name also serves as a filter, as in Formats/DecoderToolTest.DecodesAsImageMagickDoes/bmp_rle8.
INSTANTIATE_TEST_SUITE_P(Formats, DecoderToolTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lexora::layout
