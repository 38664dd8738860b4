/*
 * These tests check the scrolling arithmetic of Viewport, which needs no real window.
 * MakeViewport() builds the common starting point, and the tests then send scroll requests, show a
 * record, change the extent or report a caret, and read back the positions. A position stays
 * within its bar's range, and a bar without a range does not move. Vertical steps depend on the
 * line height and on half the visible height, horizontal ones on half the width.
 */
#include <gtest/gtest.h>

#include "shell/windows/viewport.h"

namespace lexora::shell {
namespace {

// 0x10 turns on the horizontal bar and 0x20 the vertical one.
constexpr uint32_t kBothBars = 0x10 | 0x20;

// A 200 x 100 viewport with 12-pixel lines over a field area 1000 high.
Viewport MakeViewport(uint32_t view_flags = kBothBars) {
  Viewport viewport;
  viewport.SetSize({200, 100});
  viewport.set_line_height(12);
  // Showing a record sets both ranges anew, so the extent of 1000 must come after it or it would
  // be lost.
  viewport.ShowRecord(view_flags);
  viewport.SetVerticalExtent(1000);
  return viewport;
}

// The start position is set first, then the request is sent. The thumb value matters just for the
// two thumb requests; the other rows pass 0.
struct ScrollCase {
  const char* name;
  ScrollBar bar;
  ScrollRequest request;
  int start;
  int thumb;
  int expected;
};

TEST(Viewport, ScrollRequests) {
  using enum ScrollRequest;
  constexpr ScrollBar H = ScrollBar::kHorizontal;
  constexpr ScrollBar V = ScrollBar::kVertical;
  const ScrollCase cases[] = {
      {"line left is half the width", H, kLineBack, 300, 0, 200},
      {"line right is half the width", H, kLineForward, 300, 0, 400},
      {"page left is half the width", H, kPageBack, 300, 0, 200},
      {"page right", H, kPageForward, 300, 0, 400},
      {"line up is one line", V, kLineBack, 300, 0, 288},
      {"line down is one line", V, kLineForward, 300, 0, 312},
      {"page up is half the height", V, kPageBack, 300, 0, 250},
      {"page down is half the height", V, kPageForward, 300, 0, 350},
      {"thumb track", V, kThumbTrack, 300, 640, 640},
      {"thumb position", H, kThumbPosition, 0, 7000, 7000},
      {"top", V, kTop, 300, 0, 0},
      {"top horizontally", H, kTop, 300, 0, 0},
      {"bottom is the maximum less half the height", V, kBottom, 0, 0, 950},
      {"bottom is ignored horizontally", H, kBottom, 300, 0, 300},
      {"not below the minimum", V, kLineBack, 5, 0, 0},
      {"not past the maximum", H, kPageForward, 7950, 0, 8000},
      {"thumb past the range", V, kThumbTrack, 0, 5000, 1000},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    Viewport viewport = MakeViewport();
    // A thumb request sets an absolute position, so it can reach the start in one call. The check
    // after it catches a start that was clamped.
    viewport.Scroll(c.bar, kThumbPosition, c.start);
    ASSERT_EQ(viewport.position(c.bar), c.start);
    viewport.Scroll(c.bar, c.request, c.thumb);
    EXPECT_EQ(viewport.position(c.bar), c.expected);
  }
}

TEST(Viewport, FieldAreaMovesToMinusThePositions) {
  Viewport viewport = MakeViewport();
  viewport.Scroll(ScrollBar::kHorizontal, ScrollRequest::kThumbPosition, 40);
  viewport.Scroll(ScrollBar::kVertical, ScrollRequest::kThumbPosition, 70);
  EXPECT_EQ(viewport.field_area_x(), -40);
  EXPECT_EQ(viewport.field_area_y(), -70);
}

TEST(Viewport, BarsWithoutRangeDoNotScroll) {
  // MakeViewport() still sets an extent of 1000, but without a vertical bar that creates no range.
  Viewport viewport = MakeViewport(0);
  EXPECT_FALSE(viewport.range(ScrollBar::kHorizontal).has_value());
  EXPECT_FALSE(viewport.range(ScrollBar::kVertical).has_value());
  viewport.Scroll(ScrollBar::kVertical, ScrollRequest::kPageForward);
  viewport.Scroll(ScrollBar::kHorizontal, ScrollRequest::kThumbTrack, 50);
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 0);
  EXPECT_EQ(viewport.position(ScrollBar::kHorizontal), 0);
}

TEST(Viewport, ShowingARecordResetsPositionsAndRanges) {
  Viewport viewport = MakeViewport();
  viewport.Scroll(ScrollBar::kVertical, ScrollRequest::kThumbPosition, 500);
  viewport.Scroll(ScrollBar::kHorizontal, ScrollRequest::kThumbPosition, 500);
  // Showing a record also drops the extent set earlier: the vertical range goes back to the
  // standard one for records.
  viewport.ShowRecord(kBothBars);
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 0);
  EXPECT_EQ(viewport.position(ScrollBar::kHorizontal), 0);
  EXPECT_EQ(viewport.range(ScrollBar::kHorizontal), kHorizontalRecordRange);
  EXPECT_EQ(viewport.range(ScrollBar::kVertical), kVerticalRecordRange);
}

TEST(Viewport, NewExtentKeepsTheThumbAtTheSameProportion) {
  Viewport viewport = MakeViewport();
  viewport.Scroll(ScrollBar::kVertical, ScrollRequest::kThumbPosition, 250);
  // 250 of 1000 is a quarter, so the position becomes 500 of 2000 and later 100 of 400.
  viewport.SetVerticalExtent(2000);
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 500);
  EXPECT_EQ(viewport.range(ScrollBar::kVertical)->max, 2000);
  viewport.SetVerticalExtent(400);
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 100);
}

TEST(Viewport, EditorRequests) {
  Viewport viewport = MakeViewport();
  viewport.Scroll(ScrollBar::kVertical, ScrollRequest::kThumbPosition, 300);
  viewport.Scroll(ScrollBar::kHorizontal, ScrollRequest::kThumbPosition, 300);
  // Going to the bottom leaves the horizontal position alone, while going to the top takes both
  // back to 0.
  viewport.ScrollToBottom();
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 950);
  EXPECT_EQ(viewport.position(ScrollBar::kHorizontal), 300);
  viewport.ScrollToTop();
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 0);
  EXPECT_EQ(viewport.position(ScrollBar::kHorizontal), 0);
}

TEST(Viewport, CaretOutsideTheVisiblePartComesToTheMiddle) {
  Viewport viewport = MakeViewport();
  // Visible: y 0 to 100. A caret line there moves nothing.
  viewport.KeepCaretVisible(10, 40, 12);
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 0);
  EXPECT_EQ(viewport.position(ScrollBar::kHorizontal), 0);
  // A line half below the bottom edge is brought to the middle.
  viewport.KeepCaretVisible(10, 95, 12);
  // The middle of the line, 95 + 6 = 101, less half the height of 50 gives 51.
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 95 + 6 - 50);
  // Horizontally too, when the caret is right of the visible part.
  viewport.KeepCaretVisible(450, 60, 12);
  // 450 less half the width of 100 gives 350. The caret is given in coordinates of the field area:
  // its line from 60 to 72 lies within the visible 51 to 151, so the vertical position stays.
  EXPECT_EQ(viewport.position(ScrollBar::kHorizontal), 350);
  EXPECT_EQ(viewport.position(ScrollBar::kVertical), 51);
}

TEST(Viewport, TheBarsShownTakeTheirThicknessFromTheClientArea) {
  Viewport both = MakeViewport();
  both.set_scroll_bar_extent(16);
  // The vertical bar takes 16 from the width and the horizontal one 16 from the height, which
  // gives 184 x 84.
  EXPECT_EQ(both.client_size(), (Size{184, 84}));
  Viewport vertical = MakeViewport(0x20);
  vertical.set_scroll_bar_extent(16);
  EXPECT_EQ(vertical.client_size(), (Size{184, 100}));
  Viewport none = MakeViewport(0);
  none.set_scroll_bar_extent(16);
  EXPECT_EQ(none.client_size(), (Size{200, 100}));
  // A caret just above the horizontal bar is hidden behind it: the
  // viewport scrolls to show it.
  both.KeepCaretVisible(10, 80, 12);
  // The line ends at 92, past the client height of 84 though within the full 100. Half of 84 is
  // 42, so the position is 86 - 42 = 44.
  EXPECT_EQ(both.position(ScrollBar::kVertical), 80 + 6 - 42);
}

}  // namespace
}  // namespace lexora::shell
