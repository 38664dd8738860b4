#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "layout/field_pictures.h"
#include "layout/tiny_bitmap.h"
#include "print/plain_printer.h"
#include "print/print_fixture.h"
#include "records/type_word.h"

namespace lexora::print {
namespace {

// A graphic field prints its picture where its text would go, with or
// without a format.
class PicturePrintTest : public PrintTest {
 protected:
  PicturePrintTest() {
    layout::InstallFieldPictures(app_);
    Define("Picture", records::kTypeGraphic, 0);
    layout::WriteTinyBitmap(dir_.File("flag.bmp"));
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
