/*
 * Runs window and view commands as command text against two open databases and checks the frame
 * model afterwards. SetUp opens a.tex and then b.tex, so windows[1] is the active window that
 * commands act on by default. The view tests replace the record display hook or the dialog's
 * handler to see what a command triggers, and the last test shuts the application down with its
 * menu bar hidden.
 */
#include <gtest/gtest.h>

#include "program/database_windows.h"
#include "program/database_windows_fixture.h"
#include "program/startup.h"
#include "program/view_options_model.h"
#include "shell/menu_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::program {
namespace {

using shell::ShowState;

class WindowCommands : public testing::DatabaseWindowsTest {
 protected:
  void SetUp() override {
    // The expected rectangles in the tiling test follow from this client size.
    app.frame.frame_client = {600, 400};
    app.settings.view_flags = 0;
    for (const char* name : {"a.tex", "b.tex"}) {
      MakeDatabase(name);
      windows.push_back(program::OpenDatabaseWindow(app, Path(name), false));
      ASSERT_NE(windows.back(), nullptr);
    }
  }

  std::vector<shell::DatabaseWindow*> windows;
};

TEST_F(WindowCommands, ShowStatesOfTheActiveWindowOrTheFrame) {
  shell::DatabaseWindow& b = *windows[1];
  ASSERT_TRUE(Run("Maximize()"));
  EXPECT_EQ(b.show_state, ShowState::kMaximized);
  EXPECT_NE(shell::MenuState(app) & shell::kStateMaximized, 0u);
  ASSERT_TRUE(Run("Restore(0)"));
  EXPECT_EQ(b.show_state, ShowState::kNormal);
  // Argument 1 addresses the frame; 0 or no argument addresses the active window, whose own state
  // stays as it was.
  ASSERT_TRUE(Run("Minimize(1)"));
  EXPECT_EQ(app.frame.frame_show_state, ShowState::kMinimized);
  EXPECT_EQ(b.show_state, ShowState::kNormal);
  ASSERT_TRUE(Run("Restore(1) Minimize()"));
  EXPECT_EQ(app.frame.frame_show_state, ShowState::kNormal);
  EXPECT_EQ(b.show_state, ShowState::kMinimized);
}

TEST_F(WindowCommands, TilingFollowsArgumentOrShift) {
  ASSERT_TRUE(Run("Maximize() WindowTile(1)"));
  EXPECT_EQ(windows[1]->show_state, ShowState::kNormal);
  EXPECT_EQ(app.frame.last_arrangement(),
            shell::Arrangement::kTileHorizontally);
  ASSERT_TRUE(Run("WindowTile()"));
  EXPECT_EQ(app.frame.last_arrangement(), shell::Arrangement::kTileVertically);
  // Two windows share the 600 by 400 area: side by side each gets 300 by 400, stacked each gets
  // 600 by 200. The active window takes the first place when tiled, but the second, 20 further in,
  // when cascaded.
  EXPECT_EQ(windows[1]->normal_rect, (shell::Rect{0, 0, 300, 400}));
  ui.set_shift_held(true);
  ASSERT_TRUE(Run("WindowTile()"));
  EXPECT_EQ(app.frame.last_arrangement(),
            shell::Arrangement::kTileHorizontally);
  EXPECT_EQ(windows[1]->normal_rect, (shell::Rect{0, 0, 600, 200}));
  ASSERT_TRUE(Run("WindowCascade()"));
  EXPECT_EQ(windows[1]->normal_rect, (shell::Rect{20, 20, 580, 380}));
  ASSERT_TRUE(Run("WindowTileVert() WindowTileHorz()"));
  EXPECT_EQ(app.frame.last_arrangement(),
            shell::Arrangement::kTileHorizontally);
}

TEST_F(WindowCommands, CloseAllClosesEveryWindow) {
  ASSERT_TRUE(Run("WindowCloseAll()"));
  EXPECT_EQ(app.frame.window_count(), 0u);
}

int shown_in_source_view = 0;
bool CountShowsInSourceView(shell::AppState&, engine::DatabaseState& db) {
  // Counts only if the flag is already set when the record is shown, so a switch that reloads
  // first and sets the flag later would leave the count at 0.
  if ((db.state_flags & engine::kStateSourceView) != 0) ++shown_in_source_view;
  return true;
}

TEST_F(WindowCommands, ViewModeSwitchesOrSetsTheView) {
  shell::DatabaseWindow& b = *windows[1];
  app.show_record = &CountShowsInSourceView;
  // The counter is a global that outlives a test, so it starts from 0 here.
  shown_in_source_view = 0;
  ASSERT_TRUE(Run("ViewMode()"));
  EXPECT_TRUE(b.source_view());
  // The record is loaded again, in the new view.
  EXPECT_EQ(shown_in_source_view, 1);
  ASSERT_TRUE(Run("ViewMode()"));
  EXPECT_FALSE(b.source_view());
  // With an argument the command sets the view and does not toggle it; a toggle would be back in
  // the normal view after two calls.
  ASSERT_TRUE(Run("ViewMode(1) ViewMode(1)"));
  EXPECT_TRUE(b.source_view());
  ASSERT_TRUE(Run("ViewMode(0)"));
  EXPECT_FALSE(b.source_view());
  // A database that may not be changed keeps its view.
  b.database().state_flags |= engine::kStateReadOnly;
  ASSERT_TRUE(Run("ViewMode(1)"));
  EXPECT_FALSE(b.source_view());
}

TEST_F(WindowCommands, ViewOptionsAppliesOnlyOnOk) {
  app.settings.view_flags = 0x1A9;
  // Headless and unanswered: cancelled.
  ASSERT_TRUE(Run("ViewOptions()"));
  EXPECT_EQ(app.settings.view_flags, 0x1A9u);
  // The handler plays the user: it edits the model, and returning true stands for OK.
  ui.SetDialogHandler(ViewOptionsModel::kDialogId,
                      [](platform::DialogModel& dialog) {
                        auto& options = static_cast<ViewOptionsModel&>(dialog);
                        options.set_flag(0x0008, false);
                        options.set_menu_bar(false);
                        options.set_units("cm");
                        return true;
                      });
  ASSERT_TRUE(Run("ViewOptions()"));
  // 0x1A9 without 0x8 is 0x1A1, and the hidden menu bar adds 0x1000, giving 0x11A1.
  EXPECT_EQ(app.settings.view_flags, (0x1A9u & ~0x8u) | 0x1000);
  EXPECT_EQ(app.settings.units, "cm");
  EXPECT_FALSE(app.menu.attached);
}

TEST_F(WindowCommands, HiddenMenuBarThenShutdown) {
  // 4096 is 0x1000, the hidden menu bar bit; setting it by command must detach the menu at once.
  ASSERT_TRUE(Run("SetFlag(View, 4096)"));
  EXPECT_FALSE(app.menu.attached);
  // ShutDown writes the settings file, so it needs a directory to put it in.
  app.settings_directory = directory;
  program::ShutDown(app);
  EXPECT_EQ(app.frame.window_count(), 0u);
}

}  // namespace
}  // namespace lexora::program
