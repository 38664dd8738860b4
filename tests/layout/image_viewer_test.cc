#include "layout/image_viewer.h"

#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "gtest/gtest.h"
#include "layout/picture_printout.h"
#include "layout/picture_tools.h"
#include "platform/headless/recording_printers.h"
#include "program/database_windows.h"
#include "program/database_windows_fixture.h"
#include "records/current_record.h"
#include "records/field_id.h"
#include "records/record_view_show.h"
#include "shell/windows/database_window.h"

namespace lexora::layout {
namespace {

using Button = ImageViewerModel::Button;
using Key = ImageViewerModel::Key;

void Put(std::vector<uint8_t>* b, size_t at, uint32_t v, int bytes) {
  if (b->size() < at + bytes) b->resize(at + bytes);
  for (int i = 0; i < bytes; ++i)
    (*b)[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A TIFF of `pages` pages of 2 by 1 grey pixels: page n is (n, 200).
std::vector<uint8_t> GreyPages(int pages) {
  std::vector<uint8_t> b = {'I', 'I', 42, 0};
  Put(&b, 4, 8, 4);
  size_t at = 8;
  for (int n = 0; n < pages; ++n) {
    const uint32_t tags[][2] = {{256, 2}, {257, 1}, {258, 8},
                                {262, 1}, {273, 0}, {279, 2}};
    size_t strip = at + 2 + 6 * 12 + 4;
    Put(&b, at, 6, 2);
    for (int i = 0; i < 6; ++i) {
      size_t e = at + 2 + i * 12;
      Put(&b, e, tags[i][0], 2);
      Put(&b, e + 2, 4, 2);
      Put(&b, e + 4, 1, 4);
      Put(&b, e + 8,
          tags[i][0] == 273 ? static_cast<uint32_t>(strip) : tags[i][1], 4);
    }
    size_t next = strip + 2;
    Put(&b, at + 2 + 6 * 12, n + 1 < pages ? static_cast<uint32_t>(next) : 0,
        4);
    Put(&b, strip, static_cast<uint32_t>(n), 1);
    Put(&b, strip + 1, 200, 1);
    at = next;
  }
  return b;
}

class ImageViewerTest : public testing::DatabaseWindowsTest {
 protected:
  void SetUp() override {
    MakeDatabase("pictures.tex");
    window = program::OpenDatabaseWindow(app, Path("pictures.tex"), false);
    ASSERT_NE(window, nullptr);
    WriteBytes(Path("three.tif"), GreyPages(3));
    WriteBytes(Path("one.tif"), GreyPages(1));
    SetFields({{"Title", "A fax"}, {"Scan", Path("three.tif")}});
    InstallImageViewer(app);
  }
  void TearDown() override { CloseImageViewer(app); }

  engine::DatabaseState& db() { return window->database(); }
  void SetFields(
      const std::vector<std::pair<std::string, std::string>>& fields) {
    records::CurrentRecord& record = db().current_record;
    record.fields.clear();
    record.record_type = "Default";
    for (const auto& [name, text] : fields) {
      records::FieldSlot slot;
      slot.def.id = records::FieldId(name);
      slot.SetStoredText(text);
      record.fields.push_back(std::move(slot));
    }
  }
  ImageViewerModel& viewer() { return *OpenImageViewer(app); }
  // The grey of each pixel of what the viewer shows, row by row.
  std::vector<int> Greys() {
    std::vector<int> greys;
    for (Pixel p : viewer().pixels().pixels) greys.push_back(p & 0xFF);
    return greys;
  }

  shell::DatabaseWindow* window = nullptr;
};

TEST_F(ImageViewerTest, ViewImageOpensOnTheNamedOrTheCurrentField) {
  ASSERT_TRUE(Run("ViewImage(scan)"));
  ASSERT_NE(OpenImageViewer(app), nullptr);
  EXPECT_EQ(ui.open_modeless().size(), 1u);
  EXPECT_TRUE(viewer().has_picture());
  EXPECT_EQ(viewer().page_count(), 3);
  EXPECT_EQ(Greys(), (std::vector<int>{0, 200}));
  EXPECT_EQ(viewer().zoom_percent(), 100);

  // Another field of the record: the one with the caret.
  SetFields({{"Scan", Path("three.tif")}, {"Other", Path("one.tif")}});
  db().current_record.current_field = 1;
  ASSERT_TRUE(Run("ViewImage()"));
  EXPECT_EQ(viewer().page_count(), 1);

  ASSERT_TRUE(Run("HideImage"));
  EXPECT_EQ(OpenImageViewer(app), nullptr);
  EXPECT_TRUE(ui.open_modeless().empty());

  // Without a record shown nothing opens.
  db().current_record = records::CurrentRecord{};
  ASSERT_TRUE(Run("ViewImage(scan)"));
  EXPECT_EQ(OpenImageViewer(app), nullptr);
}

TEST_F(ImageViewerTest, ButtonsAndKeysStepZoomTurnAndInvert) {
  ASSERT_TRUE(Run("ViewImage(Scan)"));
  ImageViewerModel& v = viewer();
  // Pages, stopping at either end.
  EXPECT_FALSE(v.Press(Button::kPreviousPage, false));
  EXPECT_TRUE(v.PressKey(Key::kPageDown));
  EXPECT_EQ(v.page(), 1);
  EXPECT_EQ(Greys(), (std::vector<int>{1, 200}));
  EXPECT_TRUE(v.PressKey(Key::kEnd));
  EXPECT_EQ(v.page(), 2);
  EXPECT_FALSE(v.PressKey(Key::kDown));
  EXPECT_FALSE(v.button_enabled(Button::kNextPage));
  EXPECT_TRUE(v.Press(Button::kPreviousPage, true));
  EXPECT_EQ(v.page(), 0);
  EXPECT_FALSE(v.PressKey(Key::kHome));

  // Zoom through the levels; Shift goes to either end.
  EXPECT_TRUE(v.Press(Button::kZoomIn, false));
  EXPECT_EQ(v.zoom_percent(), 200);
  EXPECT_EQ(v.shown_width(), 4);
  EXPECT_FALSE(v.Press(Button::kZoomIn, false));
  EXPECT_TRUE(v.Press(Button::kZoomOut, true));
  EXPECT_EQ(v.zoom_percent(), 25);
  EXPECT_FALSE(v.Press(Button::kZoomOut, false));

  // Fitting fills the canvas the narrower way; zooming ends it.
  v.SetCanvasSize(400, 100);
  EXPECT_TRUE(v.Press(Button::kFit, false));
  EXPECT_EQ(v.zoom_percent(), 10000);
  EXPECT_EQ(v.shown_width(), 200);
  EXPECT_EQ(v.shown_height(), 100);
  EXPECT_TRUE(v.Press(Button::kZoomIn, false));
  EXPECT_FALSE(v.fit());
  EXPECT_EQ(v.zoom_percent(), 25);

  // A quarter turn stands the picture up; Shift turns it back.
  EXPECT_TRUE(v.Press(Button::kRotate, false));
  EXPECT_EQ(v.pixels().width, 1);
  EXPECT_EQ(v.pixels().height, 2);
  EXPECT_EQ(Greys(), (std::vector<int>{0, 200}));
  EXPECT_TRUE(v.Press(Button::kRotate, false));
  EXPECT_EQ(Greys(), (std::vector<int>{200, 0}));
  EXPECT_TRUE(v.Press(Button::kRotate, true));
  EXPECT_TRUE(v.Press(Button::kRotate, true));
  EXPECT_EQ(v.rotation(), 0);
  EXPECT_TRUE(v.Press(Button::kInvert, false));
  EXPECT_EQ(Greys(), (std::vector<int>{255, 55}));
}

TEST_F(ImageViewerTest, PrintPrintsThePictureAsShownAloneOnAPage) {
  ASSERT_TRUE(Run("ViewImage(Scan)"));
  ImageViewerModel& v = viewer();
  platform::RecordingPrinters& printers = headless.printers;
  // No printer at all: 316, nothing printed.
  EXPECT_TRUE(v.button_enabled(Button::kPrint));
  v.Press(Button::kPrint, false);
  EXPECT_EQ(MessageIds().back(), 316u);
  EXPECT_TRUE(printers.ops.empty());

  printers.default_printer = platform::Printer{"Recorder", "rec", "rec"};
  ASSERT_TRUE(v.Press(Button::kRotate, false));
  ASSERT_TRUE(v.Press(Button::kInvert, false));
  v.Press(Button::kPrint, false);
  std::vector<platform::PageOp> pictures =
      printers.Ops(platform::PageOp::Kind::kPicture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(printers.Ops(platform::PageOp::Kind::kStartPage).size(), 1u);
  // Turned on its side and inverted, as the viewer shows it: the first
  // pixel is the black one made white.
  EXPECT_EQ(pictures[0].picture_width, 1);
  EXPECT_EQ(pictures[0].picture_height, 2);
  EXPECT_EQ(pictures[0].first_pixel & 0xFFFFFF, 0xFFFFFFu);
  // At its screen size, a pixel being 254/96 tenths of a millimetre.
  EXPECT_EQ(pictures[0].rect,
            (platform::PageRect{kPicturePrintMargin, kPicturePrintMargin,
                                1 * 254 / 96, 2 * 254 / 96}));

  const size_t messages = MessageIds().size();
  printers.fail_end_page = 1;
  v.Press(Button::kPrint, false);
  ASSERT_EQ(MessageIds().size(), messages + 1);
  EXPECT_EQ(MessageIds().back(), 348u);
}

TEST_F(ImageViewerTest, APictureTooLargeForThePageIsShrunkInProportion) {
  headless.printers.default_printer =
      platform::Printer{"Recorder", "rec", "rec"};
  struct Case {
    int width, height;
    platform::PageRect place;
  };
  // A4 less 10 mm margins leaves 1900 x 2770 tenths.
  const Case cases[] = {
      {4000, 100, {100, 100, 1900, 47}},
      {100, 4000, {100, 100, 69, 2770}},
      {3000, 3000, {100, 100, 1900, 1900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    headless.printers.ops.clear();
    Picture picture;
    ASSERT_TRUE(NewPicture(c.width, c.height, kBlack, &picture));
    ASSERT_TRUE(PrintPicture(app, picture));
    std::vector<platform::PageOp> pictures =
        headless.printers.Ops(platform::PageOp::Kind::kPicture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect, c.place);
  }
}

TEST_F(ImageViewerTest, TheFieldTextsOptionsStartTheViewer) {
  SetFields({{"Scan", "three.tif 0 0 Page 3 Rotate 180 Invert 1 Zoom 60 X 7"}});
  // A relative name is taken against the current directory.
  ASSERT_TRUE(Run("Cd(" + directory + ")"));
  ASSERT_TRUE(Run("ViewImage(Scan)"));
  ImageViewerModel& v = viewer();
  ASSERT_TRUE(v.has_picture());
  EXPECT_EQ(v.page(), 2);
  EXPECT_EQ(v.rotation(), 180);
  EXPECT_TRUE(v.inverted());
  EXPECT_EQ(v.zoom_percent(), 75);  // the first level of at least 60
  EXPECT_EQ(v.scroll_x(), 7);
  EXPECT_EQ(Greys(), (std::vector<int>{55, 253}));
  // A page past the last shows the last.
  SetFields({{"Scan", "three.tif Page 9"}});
  v.Follow();
  EXPECT_EQ(v.page(), 2);
}

TEST_F(ImageViewerTest, FollowsTheRecordsOfItsDatabase) {
  ASSERT_TRUE(Run("ViewImage(Scan)"));
  ASSERT_EQ(viewer().page_count(), 3);
  SetFields({{"Scan", Path("one.tif")}});
  ASSERT_NE(app.show_record, nullptr);
  app.show_record(app, db());
  EXPECT_EQ(viewer().page_count(), 1);
  // Showing every window's record again (after a change of options) moves
  // it too.
  SetFields({{"Scan", Path("three.tif")}});
  records::ShowAllRecords(app);
  EXPECT_EQ(viewer().page_count(), 3);

  // A picture that cannot be read shows the message instead, and the log
  // says why.
  SetFields({{"Scan", Path("missing.bmp")}});
  viewer().Follow();
  EXPECT_FALSE(viewer().has_picture());
  EXPECT_EQ(viewer().error_text(), "Error! Cannot display graphic file!");
  EXPECT_TRUE(Logged("Extended Message 0033."));
  // A record without the field shows nothing either.
  SetFields({{"Title", "none"}});
  viewer().Follow();
  EXPECT_FALSE(viewer().has_picture());

  // Once its database has closed, the viewer lets go of it.
  SetFields({{"Scan", Path("one.tif")}});
  shell::RemoveDatabaseWindow(app, *window);
  viewer().Follow();
  EXPECT_FALSE(viewer().has_picture());
}

TEST_F(ImageViewerTest, SetImageZoomTakesFiveLevelsOrNone) {
  const std::array<int, 5> kDefault = {25, 50, 75, 100, 200};
  struct Case {
    const char* command;
    std::array<int, 5> levels;
  };
  const Case cases[] = {
      {"SetImageZoom(10, 20, 30, 40, 50)", {10, 20, 30, 40, 50}},
      {"SetImageZoom(10, 20, 30, 40)", kDefault},
      {"SetImageZoom(10, 0, 30, 40, 50)", kDefault},
      {"SetImageZoom(10, big, 30, 40, 50)", kDefault},
      {"SetImageZoom(50, 100, 400, 800, 5000)", {50, 100, 400, 800, 1600}},
  };
  for (const Case& c : cases) {
    app.image_zoom_levels = kDefault;
    ASSERT_TRUE(Run(c.command));
    EXPECT_EQ(app.image_zoom_levels, c.levels) << c.command;
  }
  // The open viewer keeps its step, now of the new levels.
  app.image_zoom_levels = kDefault;
  ASSERT_TRUE(Run("ViewImage(Scan)"));
  ASSERT_TRUE(Run("SetImageZoom(10, 20, 30, 40, 50)"));
  EXPECT_EQ(viewer().zoom_percent(), 40);
}

}  // namespace
}  // namespace lexora::layout
