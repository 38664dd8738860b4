#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "layout/field_pictures.h"
#include "print/plain_printer.h"
#include "print/print_fixture.h"
#include "records/type_word.h"

namespace lexora::print {
namespace {

// A 3 x 2 bitmap whose top left pixel is white.
void WriteBitmap(const std::string& path) {
  std::vector<uint8_t> b(54, 0);
  b[0] = 'B';
  b[1] = 'M';
  b[10] = 54;
  b[14] = 40;
  b[18] = 3;
  b[22] = 2;
  b[26] = 1;
  b[28] = 24;
  const uint8_t rows[] = {0,   0,   255, 0, 255, 0, 255, 0,   0,   0, 0, 0,
                          255, 255, 255, 0, 0,   0, 128, 128, 128, 0, 0, 0};
  b.insert(b.end(), std::begin(rows), std::end(rows));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()),
             static_cast<std::streamsize>(b.size()));
}

// A graphic field prints its picture where its text would go, with or
// without a format.
class PicturePrintTest : public PrintTest {
 protected:
  PicturePrintTest() {
    layout::InstallFieldPictures(app_);
    Define("Picture", records::kTypeGraphic, 0);
    WriteBitmap(dir_.File("flag.bmp"));
    NewRecord("Book");
    AddField("Title", "Flags");
    AddField("Picture", dir_.File("flag.bmp") + " 30 20");
    EXPECT_GE(Store(), 0);
    ListAll();
  }

  std::vector<PageOp> Pictures() {
    return printers().Ops(PageOp::Kind::kPicture);
  }
};

TEST_F(PicturePrintTest, AFormatDrawsThePictureInItsElement) {
  WriteFormat({":Book\t100 40 0 0", "{Picture}\t5 6 30 20"});
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  std::vector<PageOp> pictures = Pictures();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].picture_width, 30);
  EXPECT_EQ(pictures[0].picture_height, 20);
  EXPECT_EQ(pictures[0].first_pixel, 0xFFFFFFFFu);
  // The element's place, in tenths of a millimetre as the file's
  // millimetres give it.
  EXPECT_EQ(pictures[0].rect.width, 300);
  EXPECT_EQ(pictures[0].rect.height, 200);
  EXPECT_FALSE(printers().FindText(dir_.File("flag.bmp") + " 30 20"));
}

TEST_F(PicturePrintTest, APlainPrintoutDrawsItBesideItsName) {
  ASSERT_TRUE(Print(kPrintCurrent, ""));
  std::vector<PageOp> pictures = Pictures();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].picture_width, 30);
  EXPECT_GT(pictures[0].rect.height, 0);
  EXPECT_GE(pictures[0].rect.x, kPlainMargin);
}

TEST_F(PicturePrintTest, AMissingPicturePrintsItsText) {
  std::remove(dir_.File("flag.bmp").c_str());
  ASSERT_TRUE(engine::LoadRecord(app_, db_, 0));
  ASSERT_TRUE(Print(kPrintCurrent, ""));
  EXPECT_TRUE(Pictures().empty());
  EXPECT_TRUE(printers().FindText(dir_.File("flag.bmp") + " 30 20"));
}

}  // namespace
}  // namespace lexora::print
