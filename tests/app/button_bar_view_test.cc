/*
 * Tests the button bar and the dialog that modifies one of its buttons, both working on the slots
 * in app_.frame_button_bar. The bar tests follow a slot to a visible button, and a press and
 * release on to the status bar and the interpreter's queue of posted commands. The dialog test
 * edits slots through ModifyButtonModel, so its results are read back from the same slots.
 */
#include "app/button_bar_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/modify_button_view.h"
#include "automation/bar_picture.h"
#include "automation/modify_button_dialog.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

using automation::BarButton;

class ButtonBarViewTest : public ::testing::Test {
 protected:
  // Slot 3 has no description, so its command text must serve as the tool tip; the gap between
  // slots 0 and 3 shows whether empty slots keep their room.
  ButtonBarViewTest() {
    app_.frame_button_bar.slots[0] = BarButton{101, "Next()", "Go on"};
    app_.frame_button_bar.slots[3] = BarButton{204, "Prev()", ""};
  }
  shell::AppState app_;
};

TEST_F(ButtonBarViewTest, FilledSlotsShowTheirButtonsWhereTheBarPutsThem) {
  ButtonBarView bar(app_, shell::kFrameWindow, nullptr);
  bar.resize(640, 27);
  bar.show();
  EXPECT_TRUE(bar.button(0)->isVisible());
  EXPECT_FALSE(bar.button(1)->isVisible());
  EXPECT_TRUE(bar.button(3)->isVisible());
  // Were the filled buttons, 22 pixels wide, packed side by side, the second would lie far left of
  // 76.
  EXPECT_EQ(bar.button(3)->geometry(), QRect(76, 2, 22, 22));
  // The tool tip says what the status bar says while it is held down.
  EXPECT_EQ(bar.button(0)->toolTip(), "Go on");
  EXPECT_EQ(bar.button(3)->toolTip(), "Prev()");
  EXPECT_EQ(bar.button(0)->focusPolicy(), Qt::TabFocus);

  app_.frame_button_bar.slots[0].reset();
  app_.frame_button_bar.slots[1] = BarButton{102, "Find(x)", "Find x"};
  // The slots were changed behind the view's back; Sync brings the buttons into line with them.
  bar.Sync();
  EXPECT_FALSE(bar.button(0)->isVisible());
  EXPECT_TRUE(bar.button(1)->isVisible());
  EXPECT_EQ(bar.button(1)->toolTip(), "Find x");
}

TEST_F(ButtonBarViewTest, HeldDownItShowsItsPressedImageAndClickedItPosts) {
  ButtonBarView bar(app_, shell::kFrameWindow, nullptr);
  bar.resize(640, 27);
  bar.show();
  BarButtonView* button = bar.button(0);
  automation::BarPicture picture = automation::ProgramPicture(101);
  EXPECT_EQ(button->grab().toImage().pixel(0, 0), picture.at(0, 0));

  QTest::mousePress(button, Qt::LeftButton);
  EXPECT_EQ(app_.frame.status_bar.texts().left, "Go on");
  // One picture holds both images side by side: the raised one starts at x = 0, the pressed one at
  // x = 22.
  EXPECT_EQ(button->grab().toImage().pixel(0, 0), picture.at(22, 0));
  // Pressing only shows the description; the command is posted on release.
  EXPECT_TRUE(app_.interpreter.posted.empty());
  QTest::mouseRelease(button, Qt::LeftButton);
  ASSERT_EQ(app_.interpreter.posted.size(), 1u);
  EXPECT_EQ(app_.interpreter.posted.front().text, "Next()");
  EXPECT_EQ(button->grab().toImage().pixel(0, 0), picture.at(0, 0));

  // The keyboard presses it too.
  bar.button(3)->setFocus();
  QTest::keyClick(bar.button(3), Qt::Key_Space);
  ASSERT_EQ(app_.interpreter.posted.size(), 2u);
  EXPECT_EQ(app_.interpreter.posted.back().text, "Prev()");
}

TEST_F(ButtonBarViewTest, TheModifyButtonDialogEditsTheModel) {
  automation::ModifyButtonModel model(app_, app_.frame_button_bar, 0);
  ModifyButtonView view(model, nullptr);
  EXPECT_EQ(view.pictures()->count(),
            static_cast<int>(model.pictures().size()));
  EXPECT_EQ(view.pictures()->currentRow(), model.selected_picture());
  EXPECT_EQ(model.pictures()[view.pictures()->currentRow()], 101);
  EXPECT_EQ(view.commands()->toPlainText(), "Next()");
  EXPECT_EQ(view.description()->toPlainText(), "Go on");
  EXPECT_TRUE(view.delete_button()->isEnabled());

  // Rows index model.pictures() and are not picture numbers: row 80 holds picture 201.
  view.pictures()->setCurrentRow(80);
  EXPECT_EQ(model.chosen_picture(), 201);
  view.commands()->setPlainText("Find(cat)");
  view.description()->setPlainText("Cats");
  model.Ok();
  EXPECT_EQ(*app_.frame_button_bar.slots[0],
            (BarButton{201, "Find(cat)", "Cats"}));

  // An empty slot has nothing to delete; a filled one goes at once.
  automation::ModifyButtonModel empty(app_, app_.frame_button_bar, 5);
  EXPECT_FALSE(ModifyButtonView(empty, nullptr).delete_button()->isEnabled());
  automation::ModifyButtonModel filled(app_, app_.frame_button_bar, 3);
  ModifyButtonView deleting(filled, nullptr);
  QTimer::singleShot(0, [&deleting] { deleting.delete_button()->click(); });
  // Deleting ends the dialog as Rejected, the result a cancel gives too, so deleted() is what
  // tells that the slot was emptied.
  EXPECT_EQ(deleting.exec(), QDialog::Rejected);
  EXPECT_TRUE(filled.deleted());
  EXPECT_FALSE(app_.frame_button_bar.slots[3]);
}

}  // namespace
}  // namespace lexora::app
