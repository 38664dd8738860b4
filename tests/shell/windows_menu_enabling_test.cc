/*
 * Checks which menu items are enabled or checked for a given state word, and what is written into
 * the menu as it opens. The rules are tested as pure functions of an item number and a set of
 * bits, without windows. The later tests use the fixture, because InitialiseMenu takes its state
 * word, the recent files and the place of the File menu from the program's state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/menu_state.h"
#include "shell/windows/menu_enabling.h"
#include "shell/windows_fixture.h"

namespace lexora::shell {
namespace {

TEST(MenuEnabling, TableIsSortedForItsSearch) {
  // The search relies on rows in rising order of item. A new row put in the wrong place could make
  // its item, or another, look as if it had no rule.
  auto rows = MenuRequirements();
  EXPECT_TRUE(
      std::is_sorted(rows.begin(), rows.end(),
                     [](const MenuRequirement& a, const MenuRequirement& b) {
                       return a.item < b.item;
                     }));
  // Sorting alone lets equal neighbours pass, so duplicates need a check of their own. In a sorted
  // table they are adjacent.
  EXPECT_TRUE(std::adjacent_find(
                  rows.begin(), rows.end(),
                  [](const MenuRequirement& a, const MenuRequirement& b) {
                    return a.item == b.item;
                  }) == rows.end());
}

// A few states of the program against items of each kind of rule.
TEST(MenuEnabling, ItemsAgainstStates) {
  // Each state builds on the one before. "viewing" shows a record in a database that may not be
  // changed, and "editing" adds the right to change it.
  const uint32_t none = 0;
  const uint32_t open = kStateDatabaseActive;
  const uint32_t viewing = open | kStateHitList | kStateRecordShown |
                           kStateRecordNotLocked | kStateFieldEditable;
  const uint32_t editing = viewing | kStateCanChange;
  struct Case {
    int item;
    uint32_t state;
    bool enabled;
  };
  // Several items come twice with states one bit apart, such as 1105 with and without clipboard
  // text, so that a failure points at the bit.
  const Case cases[] = {
      {1001, none, true},  // not in the table: always
      {1004, none, false},
      {1004, open, true},
      {1008, open, false},
      {1008, open | kStateCanChange, true},
      {1105, editing, false},  // no clipboard text
      {1105, editing | kStateClipboardText, true},
      {1107, viewing, false},  // read-only
      {1107, editing, true},
      {1107, editing & ~kStateRecordNotLocked, false},
      {1109, editing | kStateClipboardText | kStateSelection, false},
      {1112, editing | kStateGraphicField, false},  // result view
      {1112, editing | kStateGraphicField | kStateSourceView, true},
      {1202, open, false},
      {1202, viewing, true},
      {1341, viewing, false},
      {1341, viewing | kStateStacked, true},
      {1404, editing, false},
      {1404, editing | kStateSeveralFields, true},
      {1554, editing | kStateChildren, true},
      {1554, viewing | kStateChildren, false},
      {1601, none, false},
      {1604, open, true},
      {1999, none, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    SCOPED_TRACE(c.state);
    EXPECT_EQ(MenuItemEnabled(c.item, c.state), c.enabled);
  }
}

TEST(MenuEnabling, ReindexAndPasswordItems) {
  EXPECT_FALSE(MenuItemEnabled(kMenuReindex, 0));
  EXPECT_TRUE(MenuItemEnabled(kMenuReindex, kStateDatabaseActive));
  // A rule can also name a bit that must be clear: the password turns off an item that an open
  // database had enabled.
  EXPECT_FALSE(
      MenuItemEnabled(kMenuReindex, kStateDatabaseActive | kStatePassword));
  EXPECT_FALSE(MenuItemChecked(kMenuPassword, kStateDatabaseActive));
  EXPECT_TRUE(
      MenuItemChecked(kMenuPassword, kStateDatabaseActive | kStatePassword));
  EXPECT_TRUE(MenuItemEnabled(kMenuPassword, kStateDatabaseActive));
  // Even with every bit set, an item without a check mark rule stays unchecked.
  EXPECT_FALSE(MenuItemChecked(1004, ~0u));
}

class MenuInitialisationTest : public testing::WindowsTest {};

TEST_F(MenuInitialisationTest, RecentFilesWrittenAlsoWhileMaximised) {
  // The two free places are still written, as "&3 " and "&4 ", so that texts from an earlier
  // opening do not stay behind.
  app.settings.mru_files = {"/d/One.tex", "/d/two.tex", "", ""};
  MenuInitialisation menu;
  ASSERT_TRUE(InitialiseMenu(app, &menu));
  EXPECT_EQ(menu.file_menu_position, 0);
  EXPECT_EQ(menu.recent_files[0], "&1 /d/One.tex");
  EXPECT_EQ(menu.recent_files[1], "&2 /d/two.tex");
  EXPECT_EQ(menu.recent_files[2], "&3 ");
  EXPECT_EQ(menu.recent_files[3], "&4 ");

  DatabaseWindow& window = Open("/d/One.tex");
  app.frame.SetShowState(window, ShowState::kMaximized);
  // The menu object is used again, so the position must be written anew and not kept from the
  // first call.
  ASSERT_TRUE(InitialiseMenu(app, &menu));
  // The child's system menu comes first; the File menu is the second.
  EXPECT_EQ(menu.file_menu_position, 1);
  EXPECT_EQ(menu.recent_files[0], "&1 /d/One.tex");
  EXPECT_NE(menu.state & kStateMaximized, 0u);
}

TEST_F(MenuInitialisationTest, SkippedWhileTheFrameIsMinimised) {
  // This is the frame's own state, not that of a database window inside it.
  app.frame.frame_show_state = ShowState::kMinimized;
  MenuInitialisation menu;
  EXPECT_FALSE(InitialiseMenu(app, &menu));
}

}  // namespace
}  // namespace lexora::shell
