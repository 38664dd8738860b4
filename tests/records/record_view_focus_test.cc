/*
 * Checks how the record view moves between fields, scrolls to the caret, inserts text and answers
 * an editor's requests. The tests build fields through the fixture, call one function with the app
 * and database, then read back the state it left. Two values matter most: current_field, the field
 * that is current, and focused_editor, the editor that holds the focus; they differ while a window
 * is minimised. Where scrolling or rectangles matter, LayOutFields must run first, since the
 * positions come from it.
 */
#include "records/record_view_focus.h"

#include <gtest/gtest.h>

#include "records/record_view_fixture.h"
#include "records/record_view_layout.h"
#include "records/record_view_requests.h"

namespace lexora::records {
namespace {

class RecordViewFocusTest : public RecordViewTest {
 protected:
  // Four fields shown in the order 2, 0, 3, 1, as a layout may set it.
  void FourFieldsOutOfOrder() {
    // The texts are 4, 3, 3 and 5 characters long, so a caret at the end of "zero" or "three" also
    // tells which field was entered.
    for (const char* text : {"zero", "one", "two", "three"}) {
      AddField("F", kTypeText, text);
    }
    auto& f = db().current_record.fields;
    // The links form the chain 2, 0, 3, 1, with -1 at either end. Each link is written from both
    // sides, as forward moves read next_shown and backward moves read prev_shown.
    f[2].prev_shown = -1;
    f[2].next_shown = 0;
    f[0].prev_shown = 2;
    f[0].next_shown = 3;
    f[3].prev_shown = 0;
    f[3].next_shown = 1;
    f[1].prev_shown = 3;
    f[1].next_shown = -1;
  }
  int Current() { return db().current_record.current_field; }
  size_t Caret(int index) {
    return db().current_record.fields[index].editor->caret();
  }
};

TEST_F(RecordViewFocusTest, FocusMovesInDisplayOrder) {
  FourFieldsOutOfOrder();
  FocusFirstField(app, db());
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(db().record_view.focused_editor, 2);
  EXPECT_EQ(Caret(2), 0u);

  struct Step {
    bool next;
    int field;
    size_t caret;
  };
  // The steps run on from one another, starting at field 2. Moving forward leaves the caret at 0;
  // moving back puts it at the end of the text, so entering "three" gives 5 and "zero" gives 4.
  const Step steps[] = {
      {true, 0, 0},  {true, 3, 0},
      {true, 1, 0},  {true, 1, 0},  // no successor: nothing moves
      {false, 3, 5}, {false, 0, 4},
      {false, 2, 3}, {false, 2, 3},  // no predecessor
  };
  for (const Step& s : steps) {
    if (s.next) {
      FocusNextField(app, db());
    } else {
      FocusPreviousField(app, db());
    }
    EXPECT_EQ(Current(), s.field);
    EXPECT_EQ(Caret(s.field), s.caret);
  }

  // The last field is the one without a successor, slot 1, and not the highest slot, 3.
  FocusLastField(app, db());
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Caret(1), 3u);  // the end of "one"
}

TEST_F(RecordViewFocusTest, WithoutAnEndInDisplayOrderTheEndSlotsAreTaken) {
  for (int i = 0; i < 3; ++i) AddField("F", kTypeText, "abc");
  // A ring: every field has both neighbours.
  auto& f = db().current_record.fields;
  // For field 0 this gives predecessor 2 and successor 1. With no -1 in the chain there is no end
  // to find, so the first and last slots, 0 and 2, serve instead.
  for (int i = 0; i < 3; ++i) {
    f[i].prev_shown = (i + 2) % 3;
    f[i].next_shown = (i + 1) % 3;
  }
  FocusLastField(app, db());
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(Caret(2), 3u);
  FocusFirstField(app, db());
  EXPECT_EQ(Current(), 0);
}

TEST_F(RecordViewFocusTest, WhileMinimisedOnlyTheCurrentFieldChanges) {
  for (int i = 0; i < 3; ++i) AddField("F", kTypeText, "abc");
  FocusField(app, db(), 0);
  app.frame.SetShowState(*window, shell::ShowState::kMinimized);
  FocusField(app, db(), 2);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(db().record_view.focused_editor, 0);

  app.frame.SetShowState(*window, shell::ShowState::kNormal);
  // The database window is back to normal here; the minimised frame alone is enough to hold the
  // focus back.
  app.frame.frame_show_state = shell::ShowState::kMinimized;
  FocusField(app, db(), 1);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(db().record_view.focused_editor, 0);

  auto& fields = db().current_record.fields;
  EXPECT_TRUE(fields[0].editor->has_focus());
  EXPECT_FALSE(fields[1].editor->has_focus());
  EXPECT_FALSE(fields[2].editor->has_focus());

  app.frame.frame_show_state = shell::ShowState::kNormal;
  // The focus leaves editor 0, the one recorded in focused_editor, although field 1 was the
  // current field just before.
  FocusField(app, db(), 2);
  EXPECT_FALSE(fields[0].editor->has_focus());
  EXPECT_TRUE(fields[2].editor->has_focus());

  FocusField(app, db(), 7);  // not a field
  EXPECT_EQ(Current(), 2);
}

TEST_F(RecordViewFocusTest, TheViewScrollsOnlyWhenTheCaretIsOutOfSight) {
  // 30 fields of 16 pixels, 20 apart from y = 4; the viewport is 200 high.
  for (int i = 0; i < 30; ++i) AddField("F", kTypeText, "line\r\nsecond");
  // Two lines of 16 pixels and a gap of 4 put field n at 4 + n * 36, of which 100 pixels are in
  // sight.
  viewport().SetSize(shell::Size{400, 100});
  LayOutFields(app, db());

  FocusField(app, db(), 2);  // y 84, in sight
  KeepCaretVisible(app, db());
  EXPECT_EQ(ScrollY(), 0);

  FocusField(app, db(), 20);  // y 4 + 20 * 36 = 724
  // Offset 8 is past the 6 characters of "line\r\n", so the caret's line begins 16 pixels below
  // the field's top.
  db().current_record.fields[20].editor->SetSelection(8, 8);  // second line
  KeepCaretVisible(app, db());
  // The caret's line (740 to 756) comes to the middle.
  EXPECT_EQ(ScrollY(), 740 + 8 - 50);
  EXPECT_EQ(ScrollX(), 0);

  // Far to the right of a long line.
  FocusField(app, db(), 21);
  // With characters 8 pixels wide the caret stands at 85 + 4 + 720 = 809; taking off half the
  // width of 400 centres it at 609.
  db().current_record.fields[21].editor->LoadText(std::string(100, 'x'));
  db().current_record.fields[21].editor->SetSelection(90, 90);
  KeepCaretVisible(app, db());
  // Text begins 4 pixels into the editor.
  EXPECT_EQ(ScrollX(), 85 + 4 + 90 * 8 - 200);
}

TEST_F(RecordViewFocusTest, InsertingLaysOutAgainOnlyWhenTheLinesChange) {
  AddField("Notes", kTypeText, "first");
  AddField("Year", kTypeText, "1851");
  LayOutFields(app, db());
  FieldSlot& notes = db().current_record.fields[0];
  // Text goes in at the caret, so it is put at the end of "first".
  notes.editor->SetSelection(5, 5);

  ASSERT_TRUE(InsertIntoField(app, db(), 0, " word"));
  EXPECT_EQ(notes.editor->Text(), "first word");
  EXPECT_EQ(RectOf(1).y, 24);

  // The second line makes Notes 32 high and pushes Year from 24 to 4 + 32 + 4 = 40.
  ASSERT_TRUE(InsertIntoField(app, db(), 0, "\r\nsecond"));
  EXPECT_EQ(RectOf(0).height, 32);
  EXPECT_EQ(RectOf(1).y, 40);

  // Both refusals are reported by the return value: a read-only editor, and an index beyond the
  // two fields.
  notes.editor->SetReadOnly(true);
  EXPECT_FALSE(InsertIntoField(app, db(), 0, "x"));
  EXPECT_FALSE(InsertIntoField(app, db(), 5, "x"));
}

TEST_F(RecordViewFocusTest, TheEditorsRequestsMoveTheFocusOrScroll) {
  // 40 fields: 4 + 40 * 20 = 804 pixels high, in a viewport 200 high.
  for (int i = 0; i < 40; ++i) AddField("F", kTypeText, "abc");
  LayOutFields(app, db());
  FocusField(app, db(), 5);
  struct Step {
    EditorRequest request;
    int field;
    int x;
    int y;
  };
  // Each step starts where the one before ended. The field requests leave the scroll position at
  // 0, even for field 39, and the scroll requests leave field 0 current. kScrollToTop starts from
  // 200, 704 and clears both offsets.
  const Step steps[] = {
      {EditorRequest::kNextField, 6, 0, 0},
      {EditorRequest::kPreviousField, 5, 0, 0},
      {EditorRequest::kLastField, 39, 0, 0},
      {EditorRequest::kFirstField, 0, 0, 0},
      {EditorRequest::kPageDown, 0, 0, 100},
      {EditorRequest::kPageDown, 0, 0, 200},
      {EditorRequest::kPageUp, 0, 0, 100},
      {EditorRequest::kPageRight, 0, 200, 100},
      {EditorRequest::kPageLeft, 0, 0, 100},
      {EditorRequest::kScrollToBottom, 0, 0, 804 - 100},
      {EditorRequest::kPageRight, 0, 200, 704},
      {EditorRequest::kScrollToTop, 0, 0, 0},
  };
  for (const Step& s : steps) {
    HandleEditorRequest(app, db(), s.request);
    EXPECT_EQ(Current(), s.field);
    EXPECT_EQ(ScrollX(), s.x);
    EXPECT_EQ(ScrollY(), s.y);
  }
}

}  // namespace
}  // namespace lexora::records
