/*
 * Checks the arithmetic that places bars, client areas, database windows and dialogs. The layout
 * functions take sizes and view flags and return rectangles, so most tests need no window at all.
 * The placement test follows a window's rectangle from a database header into the window and back
 * into another header.
 */
#include <gtest/gtest.h>

#include "engine/tex_header.h"
#include "shell/windows/centre_dialog.h"
#include "shell/windows/database_window.h"
#include "shell/windows/layout.h"

namespace lexora::shell {
namespace {

TEST(FrameLayout, BarsFollowTheViewFlags) {
  // Flag 0x1 shows the button bar, 27 pixels high, and 0x8 the status bar, the line height plus 4:
  // 13 + 4 is 17. With both, 480 - 27 - 17 leaves 436 for the client. A hidden bar keeps its place
  // and width with a height of 0.
  struct Case {
    uint32_t view_flags;
    Rect button_bar, status_bar, client;
  };
  const Case cases[] = {
      {0x0, {0, 0, 640, 0}, {0, 480, 640, 0}, {0, 0, 640, 480}},
      {0x1, {0, 0, 640, 27}, {0, 480, 640, 0}, {0, 27, 640, 453}},
      {0x8, {0, 0, 640, 0}, {0, 463, 640, 17}, {0, 0, 640, 463}},
      {0x9, {0, 0, 640, 27}, {0, 463, 640, 17}, {0, 27, 640, 436}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_flags);
    FrameLayout layout = LayOutFrame({640, 480}, c.view_flags, 13);
    EXPECT_EQ(layout.button_bar, c.button_bar);
    EXPECT_EQ(layout.status_bar, c.status_bar);
    EXPECT_EQ(layout.client, c.client);
  }
  // The measured line height of the dialog font.
  EXPECT_EQ(LayOutFrame({640, 480}, 0x8, 16).status_bar.height, 20);
}

TEST(FrameLayout, TinyFrameLeavesNoNegativeSize) {
  // The button bar is served first: 30 - 27 leaves 3 of the status bar's 17 pixels and none for
  // the client.
  FrameLayout layout = LayOutFrame({100, 30}, 0x9, 13);
  EXPECT_EQ(layout.button_bar.height, 27);
  EXPECT_EQ(layout.status_bar.height, 3);
  EXPECT_EQ(layout.client.height, 0);
}

TEST(DatabaseWindowLayout, ButtonBarAndViewport) {
  DatabaseWindowLayout with_bar = LayOutDatabaseWindow({300, 200}, 0x1);
  EXPECT_EQ(with_bar.button_bar, (Rect{0, 0, 300, 27}));
  EXPECT_EQ(with_bar.viewport, (Rect{0, 27, 300, 173}));
  // 0x8 concerns the frame's status bar, so the viewport here keeps the full height.
  DatabaseWindowLayout without = LayOutDatabaseWindow({300, 200}, 0x8);
  EXPECT_EQ(without.viewport, (Rect{0, 0, 300, 200}));
  // Width and height are raised to their minimum, 150 and 100, each without regard to the other.
  EXPECT_EQ(LimitDatabaseWindowSize({20, 500}), (Size{150, 500}));
  EXPECT_EQ(LimitDatabaseWindowSize({400, 10}), (Size{400, 100}));
}

TEST(DatabaseWindowLayout, ViewportTakesItsSize) {
  DatabaseWindow window(2, "/d/a.tex", false);
  window.LayOut({300, 200}, 0x1);
  EXPECT_EQ(window.viewport().size(), (Size{300, 173}));
}

TEST(DatabaseWindowPlacement, HeaderRoundTripAndDefault) {
  DatabaseWindow window(2, "/d/a.tex", false);
  engine::TexHeader header;
  header.child_x = 10;
  header.child_y = 20;
  header.child_width = 400;
  header.child_height = 300;
  window.PlaceFromHeader(header);
  EXPECT_EQ(window.normal_rect, (Rect{10, 20, 400, 300}));

  // A new header, so that the values found in it can only come from StorePlacement.
  engine::TexHeader stored;
  window.StorePlacement(stored);
  EXPECT_EQ(stored.child_x, 10);
  EXPECT_EQ(stored.child_height, 300);

  // 0x8000 in any field leaves the placement to the window system, and
  // a window without one stores 0x8000 everywhere.
  header.child_width = engine::kChildDefault;
  // The other three fields are still good numbers, but one default is enough to drop the whole
  // rectangle.
  window.PlaceFromHeader(header);
  EXPECT_FALSE(window.normal_rect.has_value());
  // The header still holds the numbers stored above, which must all be overwritten.
  window.StorePlacement(stored);
  EXPECT_EQ(stored.child_x, engine::kChildDefault);
  EXPECT_EQ(stored.child_y, engine::kChildDefault);
  EXPECT_EQ(stored.child_width, engine::kChildDefault);
  EXPECT_EQ(stored.child_height, engine::kChildDefault);
}

TEST(CentreDialog, CentredOnTheFrameAndKeptOnTheScreen) {
  // Worked through for the first case: x is 100 + (600 - 200) / 2 = 300 and y is 50 + (400 - 100)
  // / 2 = 200.
  const Size screen = {800, 600};
  const Rect frame = {100, 50, 600, 400};
  const Rect dialog = {0, 0, 200, 100};
  EXPECT_EQ(CentreDialog(dialog, frame, screen, 0x80),
            (Rect{300, 200, 200, 100}));
  // Without the option the dialog stays where it was.
  EXPECT_EQ(CentreDialog(dialog, frame, screen, 0x0), dialog);
  // A frame partly off the screen: the top-left corner stays on it.
  EXPECT_EQ(CentreDialog(dialog, {-500, -300, 400, 300}, screen, 0x80),
            (Rect{0, 0, 200, 100}));
  // The bottom too.
  EXPECT_EQ(CentreDialog(dialog, {0, 500, 800, 400}, screen, 0x80),
            (Rect{300, 500, 200, 100}));
  // Taller than the screen: the top wins.
  EXPECT_EQ(CentreDialog({0, 0, 200, 700}, frame, screen, 0x80).y, 0);
}

}  // namespace
}  // namespace lexora::shell
