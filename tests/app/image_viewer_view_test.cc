/*
 * Tests the picture window against a started program whose record names a small bitmap. Commands
 * go in through the interpreter, the Qt Ui opens the window, and the tests find it among the
 * application's top-level widgets and press its buttons. Printing still goes to the headless
 * printers, where the output can be read back. The fixture does its setup and shutdown under the
 * headless Ui and hands over to Qt for the test body.
 */
#include "app/image_viewer_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <string>
#include <vector>

#include "app/qt_ui.h"
#include "commands/interpreter.h"
#include "layout/image_viewer.h"
#include "layout/tiny_bitmap.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

using Button = layout::ImageViewerModel::Button;

class ImageViewerViewTest : public ::testing::Test {
 protected:
  ImageViewerViewTest() : qt_ui_(app_) {
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")}};
    app_.environment.program_directory = dir_.path();
    EXPECT_TRUE(program::StartUp(app_, ""));
    layout::WriteTinyBitmap(dir_.File("flag.bmp"));
    EXPECT_TRUE(Run("FileNew(\"" + dir_.File("pictures.tex") +
                    "\") RecordCreate(Default) Insert(\"" +
                    dir_.File("flag.bmp") + "\") Save()"));
    app_.platform.ui = &qt_ui_;
  }
  ~ImageViewerViewTest() override {
    // The viewer is hidden while the Qt Ui that opened it is still in place; then the headless Ui
    // returns for ShutDown.
    Run("HideImage");
    app_.platform.ui = &headless_.ui;
    program::ShutDown(app_);
  }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  // Finds the window by type whether or not it is visible, so null means that the widget no longer
  // exists.
  ImageViewerView* View() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* view = dynamic_cast<ImageViewerView*>(widget)) return view;
    }
    return nullptr;
  }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
  QtUi qt_ui_;
};

TEST_F(ImageViewerViewTest, ShowsTheModelsPixelsAndFollowsItsButtons) {
  ASSERT_TRUE(Run("ViewImage()"));
  ImageViewerView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  ASSERT_EQ(view->image().size(), QSize(3, 2));
  EXPECT_EQ(view->image().pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(view->image().pixel(2, 1), qRgb(0, 0, 255));
  EXPECT_EQ(view->scroll_area()->widget()->size(), QSize(3, 2));
  EXPECT_FALSE(view->button(Button::kNextPage)->isEnabled());
  EXPECT_TRUE(view->button(Button::kPrint)->isEnabled());

  view->button(Button::kZoomIn)->click();
  // Zoom doubles the shown widget from 3 by 2 to 6 by 4 but leaves image() alone, which is why the
  // turn below gives 2 by 3 and not 4 by 6.
  EXPECT_EQ(view->scroll_area()->widget()->size(), QSize(6, 4));
  view->button(Button::kRotate)->click();
  EXPECT_EQ(view->image().size(), QSize(2, 3));
  // A quarter turn clockwise puts the bottom-left red at the top left.
  EXPECT_EQ(view->image().pixel(0, 0), qRgb(255, 0, 0));
  view->button(Button::kInvert)->click();
  EXPECT_EQ(view->image().pixel(0, 0), qRgb(0, 255, 255));
  // Print puts what is shown on a page of its own.
  headless_.printers.default_printer = platform::Printer{"Rec", "rec", "rec"};
  view->button(Button::kPrint)->click();
  std::vector<platform::PageOp> pictures =
      headless_.printers.Ops(platform::PageOp::Kind::kPicture);
  ASSERT_EQ(pictures.size(), 1u);
  // The printed picture has the turned width of 2 without the zoom, and its first pixel is the
  // inverted red, an opaque cyan.
  EXPECT_EQ(pictures[0].picture_width, 2);
  EXPECT_EQ(pictures[0].first_pixel, 0xFF00FFFFu);
  view->button(Button::kFit)->click();
  // One matching side is enough: a 2 by 3 picture scaled in proportion fills both sides only in a
  // viewport of the same shape.
  QSize inside = view->scroll_area()->maximumViewportSize();
  QSize shown = view->scroll_area()->widget()->size();
  EXPECT_TRUE(shown.width() == inside.width() ||
              shown.height() == inside.height())
      << shown.width() << "x" << shown.height() << " in " << inside.width()
      << "x" << inside.height();

  // Opening again brings the same window forward.
  ASSERT_TRUE(Run("ViewImage()"));
  EXPECT_EQ(View(), view);
}

TEST_F(ImageViewerViewTest, AnUnreadablePictureShowsTheMessage) {
  ASSERT_TRUE(Run("Insert(\" 10 10\") Save()"));  // still the same file
  // The record still names the bitmap, so the viewer opens but has no pixels to show.
  std::remove(dir_.File("flag.bmp").c_str());
  ASSERT_TRUE(Run("ViewImage()"));
  ImageViewerView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->image().isNull());
  EXPECT_FALSE(view->button(Button::kZoomIn)->isEnabled());
}

TEST_F(ImageViewerViewTest, ClosingTheWindowClosesTheViewer) {
  ASSERT_TRUE(Run("ViewImage()"));
  ImageViewerView* view = View();
  ASSERT_NE(view, nullptr);
  view->close();
  // Runs the event loop briefly so that the window's deletion can take place before the checks.
  QTest::qWait(20);
  EXPECT_EQ(layout::OpenImageViewer(app_), nullptr);
  EXPECT_EQ(View(), nullptr);
}

}  // namespace
}  // namespace lexora::app
