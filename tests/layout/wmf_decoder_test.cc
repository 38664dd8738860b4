#include "layout/wmf_decoder.h"

#include "gtest/gtest.h"
#include "layout/wmf_writer.h"

namespace lexora::layout {
namespace {

constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kSetPolyFillMode = 0x0106;
constexpr uint16_t kCreatePen = 0x02FA;
constexpr uint16_t kCreateBrush = 0x02FC;
constexpr uint16_t kCreateFont = 0x02FB;
constexpr uint16_t kSelectObject = 0x012D;
constexpr uint16_t kDeleteObject = 0x01F0;
constexpr uint16_t kRectangle = 0x041B;
constexpr uint16_t kEllipse = 0x0418;
constexpr uint16_t kPolyPolygon = 0x0538;
constexpr uint16_t kMoveTo = 0x0214;
constexpr uint16_t kLineTo = 0x0213;
constexpr uint16_t kTextOut = 0x0521;
constexpr uint16_t kStretchDib = 0x0F43;
constexpr uint16_t kSaveDc = 0x001E;
constexpr uint16_t kRestoreDc = 0x0127;
constexpr uint16_t kIntersectClipRect = 0x0416;

// A solid pen of `width` and a colour (0x00BBGGRR in two words).
void Pen(WmfWriter& w, int width, uint32_t ref) {
  w.Record(kCreatePen, {0, width, 0, static_cast<int>(ref & 0xFFFF),
                        static_cast<int>(ref >> 16)});
}
void SolidBrush(WmfWriter& w, uint32_t ref) {
  w.Record(kCreateBrush,
           {0, static_cast<int>(ref & 0xFFFF), static_cast<int>(ref >> 16), 0});
}

// A metafile of 100 by 80 units, no placeable header: a red rectangle
// with a blue border of 3, a green ellipse, two overlapping squares in one
// polygon set, and a black line.
std::vector<uint8_t> Drawing(int fill_mode) {
  WmfWriter w(0, 0, 0);
  w.Record(kSetWindowOrg, {0, 0}).Record(kSetWindowExt, {80, 100});
  w.Record(kSetPolyFillMode, {fill_mode});
  Pen(w, 3, 0xFF0000);      // object 0
  SolidBrush(w, 0x0000FF);  // object 1
  w.Record(kSelectObject, {0}).Record(kSelectObject, {1});
  w.Record(kRectangle, {40, 45, 5, 5});  // bottom, right, top, left
  SolidBrush(w, 0x00C000);               // object 2
  Pen(w, 1, 0x000000);                   // object 3
  w.Record(kSelectObject, {2}).Record(kSelectObject, {3});
  w.Record(kEllipse, {75, 95, 45, 55});
  // Two squares that overlap in (70..80, 15..25).
  w.Record(kPolyPolygon, {2, 4, 4, 60, 5, 80, 5, 80, 25, 60, 25,  //
                          70, 15, 90, 15, 90, 35, 70, 35});
  w.Record(kMoveTo, {70, 5}).Record(kLineTo, {70, 40});
  return w.End();
}

TEST(WmfDecoderTest, DrawsShapesWithPensAndBrushes) {
  PictureFile file = DecodeWmf(Drawing(1));
  ASSERT_TRUE(file.ok());
  const Picture& p = file.pages[0];
  EXPECT_EQ(p.width, 100);
  EXPECT_EQ(p.height, 80);
  EXPECT_EQ(p.at(25, 22), Rgb(255, 0, 0));  // the rectangle's inside
  EXPECT_EQ(p.at(6, 22), Rgb(0, 0, 255));   // its border, 3 wide
  EXPECT_EQ(p.at(10, 22), Rgb(255, 0, 0));
  EXPECT_EQ(p.at(2, 2) >> 24, 0u);          // outside everything: clear
  EXPECT_EQ(p.at(75, 60), Rgb(0, 192, 0));  // the ellipse's centre
  EXPECT_EQ(p.at(57, 47) >> 24, 0u);        // its box's corner
  EXPECT_EQ(p.at(65, 10), Rgb(0, 192, 0));  // the first square
  EXPECT_EQ(p.at(75, 20) >> 24, 0u);        // alternate: the overlap is out
  EXPECT_EQ(p.at(10, 70), Rgb(0, 0, 0));    // the line
  EXPECT_EQ(p.at(10, 60) >> 24, 0u);
}

TEST(WmfDecoderTest, WindingFillsTheOverlap) {
  PictureFile file = DecodeWmf(Drawing(2));
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.pages[0].at(75, 20), Rgb(0, 192, 0));
}

TEST(WmfDecoderTest, PlaceableHeaderSetsTheSizeAtNinetySixDotsAnInch) {
  WmfWriter w(1440, 720, 1440);
  SolidBrush(w, 0x000000);
  w.Record(kSelectObject, {0}).Record(kRectangle, {720, 1440, 0, 0});
  PictureFile file = DecodeWmf(w.End());
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.pages[0].width, 96);
  EXPECT_EQ(file.pages[0].height, 48);
  EXPECT_EQ(file.pages[0].at(50, 20), kBlack);

  // A frame of 32767 units at one unit an inch is drawn scaled down.
  WmfWriter huge(32767, 32767, 1);
  file = DecodeWmf(huge.End());
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.pages[0].width, kMaxMetafileSide);
}

TEST(WmfDecoderTest, AFlippedWindowMirrorsTheDrawing) {
  // y grows upwards: the window starts at the top edge, its height
  // negative.
  WmfWriter w(0, 0, 0);
  w.Record(kSetWindowOrg, {100, 0}).Record(kSetWindowExt, {-100, 100});
  SolidBrush(w, 0x000000);
  w.Record(kSelectObject, {0}).Record(kRectangle, {0, 100, 20, 0});
  PictureFile file = DecodeWmf(w.End());
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.pages[0].at(50, 95), kBlack);  // near the bottom
  EXPECT_EQ(file.pages[0].at(50, 5) >> 24, 0u);
}

TEST(WmfDecoderTest, StretchesBitmapsAndKeepsToTheClip) {
  // A 2 by 2 bitmap, 24 bits: bottom row blue, green; top row red, white.
  std::vector<uint8_t> dib = {40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0,
                              0,  // blue, green,
                                  // pad
                              0, 0, 255, 255, 255, 255, 0, 0};
  WmfWriter w(0, 0, 0);
  w.Record(kSetWindowOrg, {0, 0}).Record(kSetWindowExt, {40, 40});
  w.Record(kSaveDc, {});
  w.Record(kIntersectClipRect, {40, 30, 0, 0});  // the right quarter is out
  // SRCCOPY; colours; source 2 by 2 at 0, 0; destination 40 by 40 at 0, 0.
  w.Record(kStretchDib, {0x0020, 0x00CC, 0, 2, 2, 0, 0, 40, 40, 0, 0}, dib);
  w.Record(kRestoreDc, {-1});
  PictureFile file = DecodeWmf(w.End());
  ASSERT_TRUE(file.ok());
  const Picture& p = file.pages[0];
  EXPECT_EQ(p.at(5, 5), Rgb(255, 0, 0));
  EXPECT_EQ(p.at(25, 5), Rgb(255, 255, 255));
  EXPECT_EQ(p.at(5, 35), Rgb(0, 0, 255));
  EXPECT_EQ(p.at(25, 35), Rgb(0, 255, 0));
  EXPECT_EQ(p.at(35, 35) >> 24, 0u);  // clipped away
}

TEST(WmfDecoderTest, LinesFarOutsideCostOnlyWhatTheyCross) {
  // A frame of 30 inches drawn 2048 pixels wide: every unit is 68 pixels,
  // and these lines run millions of pixels outside.
  WmfWriter w(30, 30, 1);
  std::vector<int> params = {0};
  for (int i = 0; i < 2000; ++i) {
    params.push_back(i % 2 ? 32000 : -32000);  // x
    params.push_back(5);                       // y
  }
  params[0] = 2000;
  std::vector<uint8_t> bytes = w.End();
  bytes.resize(bytes.size() - 6);  // the end record goes after the polyline
  WmfWriter::AppendRecord(&bytes, 0x0325, params);
  WmfWriter::AppendRecord(&bytes, 0, {});
  PictureFile file = DecodeWmf(bytes);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.pages[0].width, kMaxMetafileSide);
  EXPECT_EQ(file.pages[0].at(1000, 341), kBlack);  // the line's inside part
  EXPECT_EQ(file.pages[0].at(1000, 300) >> 24, 0u);
}

TEST(WmfDecoderTest, ADrawingPastTheWorkBoundIsRefused) {
  // Each rectangle fills the whole 100 by 100 picture: 10,000 pixels and
  // two edges over each of 100 rows.
  auto rectangles = [](int count) {
    WmfWriter w(100, 100, 96);
    SolidBrush(w, 0x00FF00);
    w.Record(kSelectObject, {0});
    for (int i = 0; i < count; ++i) w.Record(kRectangle, {100, 100, 0, 0});
    return w.End();
  };
  EXPECT_EQ(DecodeWmf(rectangles(9), 100'000).error, PictureError::kNone);
  EXPECT_EQ(DecodeWmf(rectangles(11), 100'000).error, PictureError::kTooLarge);
}

TEST(WmfDecoderTest, RefusesWhatItCannotDrawAndDamagedFiles) {
  auto with = [](auto add) {
    WmfWriter w(0, 0, 0, 1);
    w.Record(kSetWindowExt, {10, 10});
    add(w);
    return DecodeWmf(w.End()).error;
  };
  // Text is not drawn, so the picture would show wrongly.
  EXPECT_EQ(with([](WmfWriter& w) {
              w.Record(kCreateFont, {12, 0, 0, 0, 400, 0, 0, 0, 0});
              w.Record(kTextOut, {2, 'a' | 'b' << 8, 5, 5});
            }),
            PictureError::kBadHeader);
  // One object slot in the header: a second object is damage, as is
  // selecting one past the table.
  EXPECT_EQ(with([](WmfWriter& w) {
              SolidBrush(w, 0);
              SolidBrush(w, 0);
            }),
            PictureError::kBadHeader);
  EXPECT_EQ(with([](WmfWriter& w) { w.Record(kSelectObject, {5}); }),
            PictureError::kBadHeader);
  EXPECT_EQ(with([](WmfWriter& w) {
              SolidBrush(w, 0);
              w.Record(kDeleteObject, {0});
              SolidBrush(w, 0);  // the freed slot takes it
            }),
            PictureError::kNone);

  std::vector<uint8_t> whole = Drawing(1);
  for (size_t cut : {size_t{3}, size_t{10}, size_t{30}, whole.size() - 4}) {
    std::vector<uint8_t> part(whole.begin(), whole.begin() + cut);
    EXPECT_EQ(DecodeWmf(part).error, PictureError::kShortHeader) << cut;
  }
  // A record that claims fewer words than its own header would loop.
  std::vector<uint8_t> zero = whole;
  zero[18 + 10] = 0;  // the second record's size
  zero[18 + 11] = 0;
  EXPECT_EQ(DecodeWmf(zero).error, PictureError::kShortHeader);
  // No window anywhere: no size to draw at.
  EXPECT_EQ(DecodeWmf(WmfWriter(0, 0, 0).End()).error,
            PictureError::kBadHeader);
}

}  // namespace
}  // namespace lexora::layout
