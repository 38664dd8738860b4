/*
 * Sends keys, typed text and mouse presses to the fields of a laid-out record and checks which
 * field is current, where its caret stands and what it holds. ThreeFields lays out two single-line
 * fields with a wrapped one between them and focuses the first; the handlers then take the number
 * of the field that got the input. Some input goes on into a neighbouring field, so tests check
 * the current field as well as the text.
 */
#include "records/field_input.h"

#include <gtest/gtest.h>

#include "records/record_view_fixture.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"

namespace lexora::records {
namespace {

using editor::Key;

class FieldInputTest : public RecordViewTest {
 protected:
  void ThreeFields() {
    AddField("Title", kTypeLineOfText, "abc");
    AddField("Notes", kTypeWrappedText, "one two");
    AddField("Year", kTypeLineOfText, "1999");
    // The focus is set after the layout, as FocusFirstField is to find the fields in their places.
    LayOutFields(app, db());
    FocusFirstField(app, db());
  }
  editor::FieldEditor& Editor(int index) {
    return *db().current_record.fields[index].editor;
  }
  int Current() { return db().current_record.current_field; }
};

TEST_F(FieldInputTest, RightAtTheEndGoesOnExceptInTheLastField) {
  ThreeFields();
  Editor(0).SetSelection(3, 3);
  FieldKeyDown(app, db(), 0, Key::kRight, {});
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Editor(1).caret(), 0u);
  FocusLastField(app, db());
  EXPECT_EQ(Editor(2).caret(), 4u);
  FieldKeyDown(app, db(), 2, Key::kRight, {});
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(Editor(2).caret(), 4u);
  // Left at the start of a field goes to the end of the one before.
  Editor(2).SetSelection(0, 0);
  FieldKeyDown(app, db(), 2, Key::kLeft, {});
  EXPECT_EQ(Current(), 1);
  // 7 is the length of "one two": coming from the right, the caret lands behind the last
  // character.
  EXPECT_EQ(Editor(1).caret(), 7u);
}

TEST_F(FieldInputTest, EnterInASingleLineFieldTypesOnInTheNext) {
  ThreeFields();
  Editor(0).SetSelection(3, 3);
  // One call fills two fields. "d" ends the Title, the return moves on instead of being inserted,
  // and "new " goes in at the start of Notes.
  FieldType(app, db(), 0, "d\rnew ", false);
  EXPECT_EQ(Editor(0).Text(), "abcd");
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Editor(1).Text(), "new one two");
  EXPECT_TRUE(Editor(1).modified());
}

TEST_F(FieldInputTest, ALineMoreLaysTheFieldsOutAgain) {
  ThreeFields();
  // Taken before typing, as the second line must push Year down by one line height of 16.
  const int year_y = RectOf(2).y;
  Editor(1).SetSelection(7, 7);
  FieldType(app, db(), 1, "\rthree", false);
  EXPECT_EQ(RectOf(1).height, 32);
  EXPECT_EQ(RectOf(2).y, year_y + 16);
}

TEST_F(FieldInputTest, AClickTakesTheFocusAndPlacesTheCaret) {
  ThreeFields();
  // Text starts 4 pixels in and a character is 8 wide, so 4 + 8 * 2 is the edge before the third
  // character, caret 2.
  FieldMouseDown(app, db(), 2, 4 + 8 * 2, 3, false);
  FieldMouseUp(app, db(), 2);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(db().record_view.focused_editor, 2);
  EXPECT_TRUE(Editor(2).has_focus());
  EXPECT_FALSE(Editor(0).has_focus());
  EXPECT_EQ(Editor(2).caret(), 2u);
}

TEST_F(FieldInputTest, AReadOnlyDatabaseTakesNoTyping) {
  ThreeFields();
  // Set only after the fields are filled, so just the input below meets the read-only state.
  db().state_flags |= engine::kStateReadOnly;
  Editor(0).SetSelection(3, 3);
  FieldType(app, db(), 0, "xyz", false);
  FieldKeyDown(app, db(), 0, Key::kBackspace, {});
  EXPECT_EQ(Editor(0).Text(), "abc");
  EXPECT_FALSE(Editor(0).modified());
  // Moving still works.
  FieldKeyDown(app, db(), 0, Key::kLeft, {});
  EXPECT_EQ(Editor(0).caret(), 2u);
}

TEST_F(FieldInputTest, ARefusedCharacterBeeps) {
  FieldRefuseText(app);
  ASSERT_EQ(headless.ui.beeps().size(), 1u);
  EXPECT_EQ(headless.ui.beeps()[0], platform::Beep::kExclamation);
}

// The last argument tells the right button (true) from the middle one (false). The press first
// moves focus and caret as a click does; the setting's command is only posted, in the order of the
// presses, and not run here.
TEST_F(FieldInputTest, TheMouseButtonsPostTheirSettingsCommands) {
  ThreeFields();
  app.settings.right_mouse = "Next()";
  app.settings.middle_mouse = "Prev()";
  FieldOtherButton(app, db(), 2, 4 + 8, 3, true);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(Editor(2).caret(), 1u);
  FieldOtherButton(app, db(), 2, 4, 3, false);
  ASSERT_EQ(app.interpreter.posted.size(), 2u);
  EXPECT_EQ(app.interpreter.posted[0].text, "Next()");
  EXPECT_EQ(app.interpreter.posted[1].text, "Prev()");
  // Without a setting nothing is posted.
  app.settings.right_mouse.reset();
  FieldOtherButton(app, db(), 2, 4, 3, true);
  EXPECT_EQ(app.interpreter.posted.size(), 2u);
}

}  // namespace
}  // namespace lexora::records
