/*
 * Runs button bars through a started program: reading them at start, changing slots with
 * ModifyButton, saving with Comfort or by closing a database, and pressing buttons. Commands go in
 * as text through the interpreter, and handlers on the headless platform stand in for the person
 * at the dialogs. The frame has one bar and an open database has another; which one a command
 * changes depends on the active window. Results are read from the bars in memory and from the
 * files in a temporary folder.
 */
#include "automation/button_bars.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "automation/bar_picture.h"
#include "automation/button_bar_commands.h"
#include "automation/modify_button_dialog.h"
#include "commands/choose_command.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "engine/file_flags.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::automation {
namespace {

std::string ReadFile(const std::string& path) {
  // Binary mode keeps \r\n as stored, so comparisons see the exact bytes.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed when the statement ends.
  std::ofstream(path, std::ios::binary) << text;
}

// An empty slot is saved as a bare line break, so this is the text of count empty slots in a row.
std::string EmptyLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\r\n";
  return text;
}

// A started program whose home directory is a fresh folder.
class ButtonBarsTest : public ::testing::Test {
 protected:
  // The bar file is written first because start-up reads it. A test that needs other files, such
  // as qlex.ini, must write them before calling this.
  void Start(const std::string& frame_bar = "") {
    if (!frame_bar.empty()) WriteFile(dir_.File("qlex.bar"), frame_bar);
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")},
                                  {"qLex", dir_.File("")}};
    ASSERT_TRUE(program::StartUp(app_, ""));
    // ModifyButton does nothing while the bars are hidden, so they are shown for the tests.
    app_.settings.view_flags |= kViewButtonBars;
    started_ = true;
  }
  ~ButtonBarsTest() override {
    // When start-up fails, the assertion leaves Start before started_ is set, and there is nothing
    // to shut down.
    if (started_) program::ShutDown(app_);
  }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  // The Modify Button dialog, when it opens, is filled by `fill`; true
  // answers OK.
  void AnswerModifyButton(std::function<bool(ModifyButtonModel&)> fill) {
    headless_.ui.SetDialogHandler(
        ModifyButtonModel::kDialogId, [fill](platform::DialogModel& dialog) {
          // The cast holds because the handler is registered under this model's own dialog id.
          return fill(static_cast<ModifyButtonModel&>(dialog));
        });
  }
  // Makes all the edits and returns true, so that a handler can fill the dialog and answer OK in
  // one statement. picture_index is a position in the list of offered pictures, not a picture
  // number; -1 selects none.
  static bool Fill(ModifyButtonModel& dialog, int picture_index,
                   const std::string& commands,
                   const std::string& description) {
    dialog.SelectPicture(picture_index);
    dialog.SetCommands(commands);
    dialog.SetDescription(description);
    return true;
  }
  // Needs an active database. It is looked up at each call, so it also finds the bar of a database
  // that was closed and opened again.
  ButtonBar& DatabaseBar() { return app_.active_database->button_bar; }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
  bool started_ = false;
};

// Mouse lines use no slot but the empty line does, so Next() is slot 0, the gap is slot 1 and
// Prev() is slot 2.
TEST_F(ButtonBarsTest,
       TheFrameBarIsReadAtStartAndItsMouseLinesFillEmptySettings) {
  Start(
      "!FindAll()\r\n"
      "101\x7FNext()\x7FOn\r\n"
      "\r\n"
      "=Prev()\r\n"
      "102\x7FPrev()\x7F\r\n");
  const ButtonBar& bar = app_.frame_button_bar;
  EXPECT_EQ(bar.path, dir_.File("qlex.bar"));
  EXPECT_FALSE(bar.modified);
  EXPECT_EQ(*bar.slots[0], (BarButton{101, "Next()", "On"}));
  EXPECT_FALSE(bar.slots[1]);
  EXPECT_EQ(*bar.slots[2], (BarButton{102, "Prev()", ""}));
  EXPECT_EQ(app_.settings.right_mouse, "FindAll()");
  EXPECT_EQ(app_.settings.middle_mouse, "Prev()");
}

TEST_F(ButtonBarsTest, AMouseLineLeavesASettingThatIsAlreadySet) {
  WriteFile(dir_.File("qlex.ini"), "[options]\r\nRightMouse=Mine()\r\n");
  Start("!FindAll()\r\n");
  EXPECT_EQ(app_.settings.right_mouse, "Mine()");
  // Saving the bar does not write the mouse line back.
  ASSERT_TRUE(Run("ModifyButton(0)"));  // cancelled: nothing changes
  // The cancelled dialog left nothing to save, so the bar is marked as changed by hand to make
  // Comfort write it.
  app_.frame_button_bar.modified = true;
  ASSERT_TRUE(Run("Comfort()"));
  EXPECT_EQ(ReadFile(dir_.File("qlex.bar")), EmptyLines(26));
}

// Index 1 is picture 101, since the offered list starts at 100. The saved file has 3 empty lines,
// the button and 22 more empty lines, which is 26 in all.
TEST_F(ButtonBarsTest, ModifyButtonFillsASlotAndComfortWritesTheBar) {
  Start();
  EXPECT_FALSE(app_.frame_button_bar.slots[0]);  // no qlex.bar yet
  AnswerModifyButton([](ModifyButtonModel& dialog) {
    EXPECT_EQ(dialog.slot(), 3);
    EXPECT_FALSE(dialog.can_delete());
    EXPECT_EQ(dialog.selected_picture(), -1);
    return Fill(dialog, 1, "Find(tree)\r\nNext()", "Trees");
  });
  ASSERT_TRUE(Run("ModifyButton(3)"));
  EXPECT_EQ(*app_.frame_button_bar.slots[3],
            (BarButton{101, "Find(tree)\r\nNext()", "Trees"}));
  EXPECT_TRUE(app_.frame_button_bar.modified);

  ASSERT_TRUE(Run("Comfort()"));
  EXPECT_FALSE(app_.frame_button_bar.modified);
  EXPECT_EQ(ReadFile(dir_.File("qlex.bar")),
            EmptyLines(3) +
                "101\x7F"
                "Find(tree)\x0E\x0FNext()\x7FTrees\r\n" +
                EmptyLines(22));
}

TEST_F(ButtonBarsTest, WithTheBarsHiddenModifyButtonDoesNothing) {
  Start();
  app_.settings.view_flags &= ~kViewButtonBars;
  bool opened = false;
  // The assignment is also the return value, so the dialog would be answered OK if it opened.
  AnswerModifyButton([&opened](ModifyButtonModel&) { return opened = true; });
  // The command still succeeds; it only has no effect.
  ASSERT_TRUE(Run("ModifyButton(3)"));
  EXPECT_FALSE(opened);
  EXPECT_FALSE(app_.frame_button_bar.slots[3]);
}

TEST_F(ButtonBarsTest, SlotsOutsideTheBarAndEmptyCommandsChangeNothing) {
  Start();
  int opened = 0;
  AnswerModifyButton([&opened](ModifyButtonModel& dialog) {
    ++opened;
    return Fill(dialog, 5, "", "only a description");
  });
  // 26 is one past the last slot and x is no number; in all three cases the dialog does not even
  // open.
  ASSERT_TRUE(Run("ModifyButton(26) ModifyButton(-1) ModifyButton(x)"));
  EXPECT_EQ(opened, 0);
  // Slot 25 is valid and the dialog opens, but without commands there is no button: the
  // description is dropped and the bar stays unmodified.
  ASSERT_TRUE(Run("ModifyButton(25)"));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(app_.frame_button_bar.slots[25]);
  EXPECT_FALSE(app_.frame_button_bar.modified);
}

TEST_F(ButtonBarsTest, WithoutASlotThePersonPointsAtOne) {
  Start();
  headless_.ui.SetDialogHandler(
      BarPointingModel::kDialogId, [](platform::DialogModel& dialog) {
        auto& pointing = static_cast<BarPointingModel&>(dialog);
        EXPECT_EQ(pointing.owner(), shell::kFrameWindow);
        // x is 134, which is 130 past the first slot's edge, and 130 / 24 gives slot 5.
        return pointing.ReleasedAt(4 + 24 * 5 + 10);
      });
  AnswerModifyButton([](ModifyButtonModel& dialog) {
    EXPECT_EQ(dialog.slot(), 5);
    // None selected: the button gets picture 100.
    return Fill(dialog, -1, "Next()", "");
  });
  ASSERT_TRUE(Run("ModifyButton()"));
  EXPECT_EQ(*app_.frame_button_bar.slots[5], (BarButton{100, "Next()", ""}));

  // Escape, or letting go off the slots, picks nothing.
  headless_.ui.SetDialogHandler(
      BarPointingModel::kDialogId, [](platform::DialogModel& dialog) {
        // The slots end at 627, so 640 is beyond the last one.
        return static_cast<BarPointingModel&>(dialog).ReleasedAt(640);
      });
  int opened = 0;
  AnswerModifyButton([&opened](ModifyButtonModel&) { return ++opened > 0; });
  ASSERT_TRUE(Run("ModifyButton()"));
  EXPECT_EQ(opened, 0);
}

TEST_F(ButtonBarsTest, ADatabaseHasItsOwnBarKeptBesideIt) {
  Start();
  ASSERT_TRUE(Run("FileNew(\"" + dir_.File("notes.tex") + "\")"));
  EXPECT_EQ(DatabaseBar().path, dir_.File("notes.bar"));
  AnswerModifyButton([](ModifyButtonModel& dialog) {
    // Index 115 follows the 79 pictures from 100 and the 36 from 200, so it is picture 300.
    return Fill(dialog, 115, "Comfort()", "Save");
  });
  // With a database window active and not minimised, the change goes to the database's bar and the
  // frame's stays empty.
  ASSERT_TRUE(Run("ModifyButton(0)"));
  EXPECT_EQ(DatabaseBar().slots[0]->picture, 300);
  EXPECT_FALSE(app_.frame_button_bar.slots[0]);

  // Minimised, the window leaves changes to the frame's bar.
  shell::DatabaseWindow* window = shell::ActiveWindow(app_);
  app_.frame.SetShowState(*window, shell::ShowState::kMinimized);
  // The same handler answers again, but now it fills a slot of the frame's bar.
  ASSERT_TRUE(Run("ModifyButton(1)"));
  EXPECT_TRUE(app_.frame_button_bar.slots[1]);
  EXPECT_FALSE(DatabaseBar().slots[1]);
  app_.frame.SetShowState(*window, shell::ShowState::kNormal);

  // Closing the window writes its bar; opening it again reads it.
  ASSERT_TRUE(Run("FileClose()"));
  EXPECT_EQ(ReadFile(dir_.File("notes.bar")),
            "300\x7F"
            "Comfort()\x7FSave\r\n" +
                EmptyLines(25));
  ASSERT_TRUE(Run("FileOpen(\"" + dir_.File("notes.tex") + "\")"));
  ASSERT_TRUE(DatabaseBar().slots[0]);
  EXPECT_EQ(*DatabaseBar().slots[0], (BarButton{300, "Comfort()", "Save"}));
  EXPECT_FALSE(DatabaseBar().modified);
}

TEST_F(ButtonBarsTest, TheDialogStartsFromAFilledSlotAndCanEmptyIt) {
  Start(
      "204\x7FNext()\x7FOn\r\n"
      "999\x7FPrev()\x7F\r\n");
  AnswerModifyButton([](ModifyButtonModel& dialog) {
    EXPECT_TRUE(dialog.can_delete());
    EXPECT_EQ(dialog.pictures()[dialog.selected_picture()], 204);
    EXPECT_EQ(dialog.commands(), "Next()");
    EXPECT_EQ(dialog.description(), "On");
    // Deleting takes effect at once: the slot is emptied although the handler then answers false,
    // which otherwise means cancel.
    dialog.DeleteButton();
    return false;  // the dialog closes after Delete Button
  });
  ASSERT_TRUE(Run("ModifyButton(0)"));
  EXPECT_FALSE(app_.frame_button_bar.slots[0]);
  EXPECT_TRUE(app_.frame_button_bar.modified);

  // A picture that is not offered selects none; OK without a change
  // keeps the slot as it was, its picture now the chosen 100.
  AnswerModifyButton([](ModifyButtonModel& dialog) {
    EXPECT_EQ(dialog.selected_picture(), -1);
    return true;
  });
  ASSERT_TRUE(Run("ModifyButton(1)"));
  EXPECT_EQ(*app_.frame_button_bar.slots[1], (BarButton{100, "Prev()", ""}));
}

TEST_F(ButtonBarsTest, ChooseCommandGoesInAtTheCaret) {
  Start();
  headless_.ui.SetDialogHandler(
      commands::ChooseCommandModel::kDialog, [](platform::DialogModel& d) {
        auto& choose = static_cast<commands::ChooseCommandModel&>(d);
        // Finds the command by its text, so the test does not depend on its place in the list.
        for (size_t i = 0; i < choose.lines().size(); ++i) {
          if (choose.lines()[i] == "Comfort()")
            choose.Select(static_cast<int>(i));
        }
        return true;
      });
  // The model is built directly on slot 0 of the frame's bar, so the caret can be tested without
  // running ModifyButton.
  ModifyButtonModel dialog(app_, app_.frame_button_bar, 0);
  dialog.SetCommands("Next() Prev()");
  // The caret stands after "Next() ", which is 7 characters. The 9 of Comfort() go in there and
  // leave the caret behind them at 16.
  dialog.SetCommandsCaret(7);
  ASSERT_TRUE(dialog.ChooseCommand());
  EXPECT_EQ(dialog.commands(), "Next() Comfort()Prev()");
  EXPECT_EQ(dialog.commands_caret(), 16u);
  // Each text holds at most 4096 characters.
  dialog.SetCommands(std::string(5000, 'x'));
  EXPECT_EQ(dialog.commands().size(), ModifyButtonModel::kMaxText);
  // The text is already at its limit, so there is no room to insert a command.
  EXPECT_FALSE(dialog.ChooseCommand());
  dialog.SetDescription(std::string(5000, 'y'));
  EXPECT_EQ(dialog.description().size(), ModifyButtonModel::kMaxText);
}

// Holding a button only shows its text in the status bar. Releasing over it posts the command,
// which runs when the posted commands are run.
TEST_F(ButtonBarsTest, PressingAButtonRunsItsCommandAfterTheClick) {
  Start(
      "100\x7F"
      "ClearFlag(View, 8)\x7F"
      "Hide the status bar\r\n"
      "101\x7F"
      "ClearFlag(View, 0x10)\x7F\r\n");
  // Both bits are set first, so that a cleared bit proves that its command ran and a set one that
  // it did not.
  app_.settings.view_flags |= 0x18;
  const ButtonBar& bar = app_.frame_button_bar;
  HoldBarButton(app_, bar, 0);
  EXPECT_EQ(app_.frame.status_bar.texts().left, "Hide the status bar");
  ReleaseBarButton(app_, bar, 0, /*over_button=*/true);
  // Posted, not yet run.
  EXPECT_NE(app_.settings.view_flags & 0x8, 0u);
  commands::RunPostedCommands(app_);
  EXPECT_EQ(app_.settings.view_flags & 0x8, 0u);

  // Without a description the command text shows; let go elsewhere, nothing
  // runs.
  HoldBarButton(app_, bar, 1);
  EXPECT_EQ(app_.frame.status_bar.texts().left, "ClearFlag(View, 0x10)");
  ReleaseBarButton(app_, bar, 1, /*over_button=*/false);
  commands::RunPostedCommands(app_);
  EXPECT_NE(app_.settings.view_flags & 0x10, 0u);
}

// The new file holds a single empty line, not 26. Without the option no file appears.
TEST_F(ButtonBarsTest, ANewDatabaseGetsAnEmptyBarFileWhenTheOptionSaysSo) {
  Start();
  app_.settings.file_flags |= engine::kFileFlagLocalButtonBar;
  ASSERT_TRUE(Run("FileNew(\"" + dir_.File("with.tex") + "\")"));
  EXPECT_EQ(ReadFile(dir_.File("with.bar")), "\r\n");
  app_.settings.file_flags &= ~engine::kFileFlagLocalButtonBar;
  ASSERT_TRUE(Run("FileNew(\"" + dir_.File("without.tex") + "\")"));
  EXPECT_FALSE(std::ifstream(dir_.File("without.bar")).good());
}

// A missing file and one that is no bitmap both fall back to the default picture. 204 is drawn by
// the program and needs no file.
TEST_F(ButtonBarsTest, APictureFileThatIsNotThereShowsPicture100) {
  Start();
  EXPECT_EQ(LoadBarPicture(app_, 305), ProgramPicture(kDefaultPicture));
  WriteFile(dir_.File("305.BMP"), "not a bitmap");
  EXPECT_EQ(LoadBarPicture(app_, 305), ProgramPicture(kDefaultPicture));
  EXPECT_EQ(LoadBarPicture(app_, 204), ProgramPicture(204));
}

}  // namespace
}  // namespace lexora::automation
