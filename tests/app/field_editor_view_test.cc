/*
 * Exercises the field editor inside a real frame window: typing, refused characters, buttons
 * embedded in the text, and scrolling. Key and mouse events go to the field widget, and the
 * results are read from the database's current record, the view or the headless message boxes.
 * Scripts passed to Run change the program behind the widgets, so the frame has to be synced
 * before a view is read again.
 */
#include "app/field_editor_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "app/database_view.h"
#include "app/frame_window.h"
#include "app/started_program_test.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::app {
namespace {

// A started program on a database of two records, its frame shown.
class FieldEditorViewTest : public StartedProgramTest {
 protected:
  // The script ends on the second record, and Prev(1) steps back, so the tests start on "the cat
  // sat" with "a dog" as the next record.
  FieldEditorViewTest() {
    EXPECT_TRUE(Run("FileNew(\"" + dir_.File("notes.tex") +
                    "\") RecordCreate(Default) Insert(\"the cat sat\") Save() "
                    "RecordCreate(Default) Insert(\"a dog\") Save() Prev(1)"));
  }

  // Goes through the active window on each call, so a database window must be open.
  engine::DatabaseState& db() { return app_.frame.active()->database(); }
  // Gives null when the frame has no view for the active window; the tests assert on the result
  // before they use it.
  FieldEditorView* Field(FrameWindow& frame, int index) {
    DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
    return view != nullptr ? view->FieldView(index) : nullptr;
  }
  // Sync builds the views for the open windows, and processEvents then delivers the pending show
  // and layout events, so that clicks find widgets in their final places.
  void Show(FrameWindow& frame) {
    frame.show();
    frame.Sync();
    QApplication::processEvents();
  }
};

TEST_F(FieldEditorViewTest, TypingIsSavedAndIndexedWhenTheRecordIsLeft) {
  FrameWindow frame(app_);
  Show(frame);
  FieldEditorView* field = Field(frame, 0);
  ASSERT_NE(field, nullptr);
  QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(6, 4));
  QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(field, " zebra");
  // The typed text is in the current record at once, before anything is saved.
  EXPECT_EQ(db().current_record.fields[0].ShownText(), "the cat sat zebra");
  // Keypad + shows the next record, which leaves this one.
  QTest::keyClick(field, Qt::Key_Plus, Qt::KeypadModifier);
  QApplication::processEvents();
  EXPECT_EQ(db().current_record.fields[0].ShownText(), "a dog");

  // No Save() has run since the typing, so a hit on record 0 shows that leaving the record both
  // stored and indexed the new word.
  ASSERT_TRUE(Run("Find(zebra)"));
  ASSERT_EQ(db().hit_list.list, std::vector<uint32_t>{0});
  frame.Sync();
  DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
  EXPECT_EQ(view->FieldTexts(), std::vector<QString>{"the cat sat zebra"});
}

TEST_F(FieldEditorViewTest, ACharacterTheCharacterSetLacksIsRefused) {
  FrameWindow frame(app_);
  Show(frame);
  FieldEditorView* field = Field(frame, 0);
  ASSERT_NE(field, nullptr);
  QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(6, 4));
  TypeKey(field, QString::fromUtf8("\xCE\xA9"));  // Greek Omega
  EXPECT_EQ(db().current_record.fields[0].ShownText(), "the cat sat");
  EXPECT_EQ(headless_.ui.beeps().size(), 1u);
  // What it holds goes in as its byte.
  TypeKey(field, QString::fromUtf8("\xC3\xA9"));
  // The two UTF-8 bytes C3 A9 become the single byte E9. It stands in front of the text because
  // the click at (6, 4) put the caret at the start.
  EXPECT_EQ(db().current_record.fields[0].ShownText(), "\xE9the cat sat");
}

TEST_F(FieldEditorViewTest, AFieldButtonIsAPushButtonThatRunsItsCommand) {
  // The doubled backslashes leave the escapes for the command language to read. \17 opens a
  // button, \127 parts its caption from its command and \16 closes it, which here gives the
  // caption Go and the command Next().
  ASSERT_TRUE(
      Run("StartOfField Insert(\"\\17Go\\127Next()\\16 \")"
          " Save() Prev(1)"));
  FrameWindow frame(app_);
  Show(frame);
  FieldEditorView* field = Field(frame, 0);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->ButtonCaptions(), std::vector<QString>{"Go"});
  auto buttons = field->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  QTest::mouseClick(buttons[0], Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(db().current_record.fields[0].ShownText(), "a dog");
}

TEST_F(FieldEditorViewTest, FieldButtonsServeAsCheckBoxesAndRadioButtons) {
  // All three captions are empty, so what ButtonCaptions returns later is the state mark alone: X
  // for a chosen radio button, * for a checked box. The two radio buttons share the number 88 and
  // differ in their values, a and b.
  ASSERT_TRUE(
      Run("StartOfField Insert(\"\\17\\127RadioButton(88, a)\\16"
          "\\17\\127RadioButton(88, b)\\16\\17\\127CheckButton(42, c)"
          "\\16 \") Save() Prev(1)"));
  FrameWindow frame(app_);
  Show(frame);
  FieldEditorView* field = Field(frame, 0);
  ASSERT_NE(field, nullptr);
  auto buttons = field->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 3);
  // Finds the buttons afresh for each click, so the test does not rely on the widgets outliving
  // the update that the previous click caused.
  auto click = [&](int button) {
    QTest::mouseClick(field->findChildren<QPushButton*>()[button],
                      Qt::LeftButton);
    QApplication::processEvents();
    frame.Sync();
  };
  using Captions = std::vector<QString>;
  click(0);
  EXPECT_EQ(field->ButtonCaptions(), (Captions{"X", "", ""}));
  // The radio buttons of a field hold one value between them.
  click(1);
  EXPECT_EQ(field->ButtonCaptions(), (Captions{"", "X", ""}));
  click(2);
  EXPECT_EQ(field->ButtonCaptions(), (Captions{"", "X", "*"}));
  // Harvest joins the values now held with "+". The second radio button replaced a with b, and the
  // check box added c, hence "b+c".
  ASSERT_TRUE(Run("Harvest(Text, \"+\")"));
  EXPECT_EQ(headless_.ui.message_boxes().back().text, "b+c");
  // Pressed again, a check box lets its value go.
  click(2);
  EXPECT_EQ(field->ButtonCaptions(), (Captions{"", "X", ""}));
}

TEST_F(FieldEditorViewTest, PageDownScrollsTheRecordView) {
  std::string lines;
  for (int i = 0; i < 80; ++i) lines += "line\\r\\n";
  ASSERT_TRUE(Run("EndOfField Insert(\"" + lines + "\") Save()"));
  FrameWindow frame(app_);
  Show(frame);
  // 80 lines in a window 300 pixels high would leave less than 4 pixels a line, so the record has
  // to scroll.
  frame.mdi_area()->subWindowList()[0]->resize(600, 300);
  QApplication::processEvents();
  DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
  FieldEditorView* field = Field(frame, 0);
  ASSERT_NE(field, nullptr);
  QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(6, 4));
  ASSERT_EQ(view->verticalScrollBar()->value(), 0);
  QTest::keyClick(field, Qt::Key_PageDown);
  EXPECT_GT(view->verticalScrollBar()->value(), 0);
  // Ctrl+Home goes back to the top of the field, and the view with it.
  QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace lexora::app
