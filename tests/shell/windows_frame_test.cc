/*
 * Checks the frame's list of database windows and the list of recent files. Activation is the
 * centre of the frame tests: it sets the active window and the active database together, reorders
 * the windows and hands on the maximised state. Arranging and the Window menu then use different
 * orders, the one starting from the active window, the other following the order of opening. The
 * recent-file lists are plain values and need no fixture.
 */
#include <gtest/gtest.h>

#include "shell/windows/mru.h"
#include "shell/windows_fixture.h"

namespace lexora::shell {
namespace {

class Frame : public testing::WindowsTest {};

TEST_F(Frame, ActiveWindowAndActiveDatabaseInStep) {
  EXPECT_EQ(ActiveDatabase(app), nullptr);
  DatabaseWindow& a = Open("/d/a.tex");
  DatabaseWindow& b = Open("/d/b.tex");
  EXPECT_EQ(ActiveDatabase(app), &b.database());
  EXPECT_EQ(app.active_database, &b.database());
  EXPECT_EQ(b.database().window, b.id());
  EXPECT_NE(a.id(), b.id());

  // Activating raises the window to the front of the order, which leaves the other one as next.
  SetActiveWindow(app, &a);
  EXPECT_EQ(app.active_database, &a.database());
  EXPECT_EQ(app.frame.z_order().front(), &a);
  EXPECT_EQ(app.frame.NextToActivate(), &b);

  // Removing the active window does not activate another. Both active pointers become null, and
  // the caller has to take up NextToActivate.
  RemoveDatabaseWindow(app, a);
  EXPECT_EQ(app.frame.active(), nullptr);
  EXPECT_EQ(app.active_database, nullptr);
  EXPECT_EQ(app.frame.NextToActivate(), &b);
  EXPECT_EQ(app.frame.window_count(), 1u);
}

TEST_F(Frame, FindsWindowsByIdAndExactTitle) {
  DatabaseWindow& a = Open("/d/Notes.tex");
  EXPECT_EQ(app.frame.Find(a.id()), &a);
  EXPECT_EQ(app.frame.Find(999), nullptr);
  EXPECT_EQ(app.frame.FindByTitle("/d/Notes.tex"), &a);
  // Another case is another file.
  EXPECT_EQ(app.frame.FindByTitle("/d/notes.tex"), nullptr);
}

TEST_F(Frame, MaximisedStateGoesWithActivation) {
  DatabaseWindow& a = Open("/d/a.tex");
  DatabaseWindow& b = Open("/d/b.tex");
  app.frame.SetShowState(b, ShowState::kMaximized);
  SetActiveWindow(app, &a);
  EXPECT_EQ(a.show_state, ShowState::kMaximized);
  EXPECT_EQ(b.show_state, ShowState::kNormal);
  // Maximising b takes the state from a, so the two are not maximised together.
  app.frame.SetShowState(b, ShowState::kMaximized);
  EXPECT_EQ(a.show_state, ShowState::kNormal);
}

TEST_F(Frame, ArrangingRestoresAndPlacesWindows) {
  // Three windows share 400 pixels: 400 / 3 is 133, and the last one takes the odd pixel, 134 from
  // 266 on.
  app.frame.frame_client = {600, 400};
  DatabaseWindow& a = Open("/d/a.tex");
  DatabaseWindow& b = Open("/d/b.tex");
  DatabaseWindow& c = Open("/d/c.tex");
  app.frame.SetShowState(c, ShowState::kMaximized);

  app.frame.Arrange(Arrangement::kTileHorizontally, 0);
  EXPECT_EQ(c.show_state, ShowState::kNormal);
  // The active window first, one above another.
  EXPECT_EQ(c.normal_rect, (Rect{0, 0, 600, 133}));
  EXPECT_EQ(b.normal_rect, (Rect{0, 133, 600, 133}));
  EXPECT_EQ(a.normal_rect, (Rect{0, 266, 600, 134}));

  app.frame.SetShowState(a, ShowState::kMinimized);
  app.frame.Arrange(Arrangement::kTileVertically, 0x1);
  // Minimised windows keep their place; the button bar takes 27 pixels.
  EXPECT_EQ(a.normal_rect, (Rect{0, 266, 600, 134}));
  // With the bar, 400 - 27 leaves 373 pixels in height, and the two windows that are not minimised
  // share the width, 300 each.
  EXPECT_EQ(c.normal_rect, (Rect{0, 0, 300, 373}));
  EXPECT_EQ(b.normal_rect, (Rect{300, 0, 300, 373}));

  // Flags of 0 give the bar's space back. Each window is set 20 pixels further in, so two of them
  // are 600 - 20 by 400 - 20, and the second just reaches the far edge.
  app.frame.Arrange(Arrangement::kCascade, 0);
  // The active window ends on top, last in the cascade.
  EXPECT_EQ(b.normal_rect, (Rect{0, 0, 580, 380}));
  EXPECT_EQ(c.normal_rect, (Rect{20, 20, 580, 380}));
  EXPECT_EQ(app.frame.last_arrangement(), Arrangement::kCascade);
}

TEST_F(Frame, WindowMenuListsWindowsInOrderOfOpening) {
  Open("/d/a.tex");
  DatabaseWindow& b = Open("/d/b.tex");
  Open("/d/c.tex");
  // Activation changes the window order but must not renumber the menu.
  SetActiveWindow(app, &b);
  std::vector<std::string> texts = app.frame.WindowMenuTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "&1 /d/a.tex");
  EXPECT_EQ(texts[2], "&3 /d/c.tex");
}

TEST(Mru, MovesToFrontAndDropsTheFourth) {
  // The list has four fixed places, and an empty string marks a free one.
  MruList mru = {"/a.tex", "/b.tex", "/c.tex", "/d.tex"};
  MoveToFrontOfMru(mru, "/e.tex");
  EXPECT_EQ(mru, (MruList{"/e.tex", "/a.tex", "/b.tex", "/c.tex"}));
  // A path already listed moves up and nothing drops out; only a new path pushes out the last.
  MoveToFrontOfMru(mru, "/b.tex");
  EXPECT_EQ(mru, (MruList{"/b.tex", "/e.tex", "/a.tex", "/c.tex"}));
  MoveToFrontOfMru(mru, "/b.tex");
  EXPECT_EQ(mru, (MruList{"/b.tex", "/e.tex", "/a.tex", "/c.tex"}));
  // Paths differing only in case are two files.
  MoveToFrontOfMru(mru, "/B.tex");
  EXPECT_EQ(mru, (MruList{"/B.tex", "/b.tex", "/e.tex", "/a.tex"}));

  MruList partial = {"/a.tex", "", "", ""};
  MoveToFrontOfMru(partial, "/b.tex");
  EXPECT_EQ(partial, (MruList{"/b.tex", "/a.tex", "", ""}));
}

TEST(Mru, RemovingMovesTheRestUp) {
  MruList mru = {"/a.tex", "/b.tex", "/c.tex", ""};
  RemoveFromMru(mru, "/b.tex");
  EXPECT_EQ(mru, (MruList{"/a.tex", "/c.tex", "", ""}));
  RemoveFromMru(mru, "/A.tex");
  EXPECT_EQ(mru, (MruList{"/a.tex", "/c.tex", "", ""}));
  // The index counts from 0 and the menu number from 1.
  EXPECT_EQ(MruMenuText(mru, 1), "&2 /c.tex");
}

}  // namespace
}  // namespace lexora::shell
