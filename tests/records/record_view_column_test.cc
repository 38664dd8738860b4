/*
 * Checks the column of field names to the left of the fields: what is painted there, which field a
 * click focuses, and how dragging the divider changes the column's width. The shared record has an
 * empty middle field that is hidden, so the tests also show that it is passed over. Painting and
 * mouse handling use the rectangles of the last LayOutFields, so a test that changes the header's
 * width mostly lays out again before it goes on. A drag goes from mouse down through moves to
 * mouse up, and the editors follow only at the end.
 */
#include "records/record_view_column.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/record_view_fixture.h"
#include "records/record_view_layout.h"

namespace lexora::records {
namespace {

class RecordViewColumnTest : public RecordViewTest {
 protected:
  RecordViewColumnTest() {
    AddField("Title", kTypeText, "Moby Dick");
    AddField("Note", kTypeText, "");
    AddField("Year", kTypeText, "1851");
    // Has to be set before the layout, or the empty Note would get a line of its own and push Year
    // down to y 44.
    app.settings.view_flags |= kViewHideEmpty;
    LayOutFields(app, db());
  }

  static DrawOp Line(ButtonColor color, int l, int t, int r, int b) {
    return DrawOp{DrawOp::Kind::kLine, color, l, t, r, b, ""};
  }
  // Top and left are in shadow, bottom and right in highlight. The right line lies one pixel lower
  // than the left one, from t + 1 to b + 1.
  static std::vector<DrawOp> Sunken(int l, int t, int r, int b) {
    return {Line(ButtonColor::kShadow, l, t, r, t),
            Line(ButtonColor::kShadow, l, t, l, b),
            Line(ButtonColor::kHighlight, l, b, r, b),
            Line(ButtonColor::kHighlight, r, t + 1, r, b + 1)};
  }
  static DrawOp Name(const char* text, int l, int t, int r, int b) {
    return DrawOp{DrawOp::Kind::kText, ButtonColor::kText, l, t, r, b, text};
  }
  int Current() { return db().current_record.current_field; }
};

TEST_F(RecordViewColumnTest, NamesAndFramesOfTheShownFields) {
  // Title at (85, 4, 8000, 16); Note hidden; Year at (85, 24, 8000, 16).
  std::vector<DrawOp> expected;
  auto add = [&expected](std::vector<DrawOp> ops) {
    expected.insert(expected.end(), ops.begin(), ops.end());
  };
  // The frame lies one pixel outside the editor at the left and top: 85 - 1 and 4 - 1. Right and
  // bottom are 85 + 8000 and 4 + 16.
  add(Sunken(84, 3, 8085, 20));
  add({Name("Title", 3, 3, 81, 20)});
  add(Sunken(84, 23, 8085, 40));
  add({Name("Year", 3, 23, 81, 40)});
  // The frame of the whole column comes last and reaches from the top of the first shown field to
  // the bottom of the last. The lists are compared in order, so the painting order counts as well.
  add(Sunken(2, 3, 81, 40));
  EXPECT_EQ(PaintFieldNameColumn(app, db()), expected);
}

TEST_F(RecordViewColumnTest, NothingIsPaintedWithoutAColumnFieldsOrAWindow) {
  db().header.field_bar_width = 0;
  LayOutFields(app, db());
  EXPECT_TRUE(PaintFieldNameColumn(app, db()).empty());

  // With the width back at 85, the missing column no longer explains an empty result.
  db().header.field_bar_width = 85;
  window->set_closing();
  EXPECT_TRUE(PaintFieldNameColumn(app, db()).empty());
}

TEST_F(RecordViewColumnTest, AClickBesideAFieldFocusesItWithItsTextSelected) {
  struct Case {
    const char* name;
    int x;
    int y;
    bool double_click;
    // The index of the field that gets the focus, or -1 if the click hits none.
    int field;
  };
  const Case cases[] = {
      {"on Title", 10, 10, false, 0},
      {"on Year's top edge", 80, 24, false, 2},
      {"double-click on Year", 0, 40, true, 2},
      // Hidden Note sits at y 24 with no height; the gap holds no field.
      {"in the gap below Title", 10, 22, false, -1},
      {"below the last field", 10, 60, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts on the hidden Note, which no case focuses, so a 1 afterwards means that the click
    // changed nothing. Both edges of a field count as hits: Year covers y 24 to 24 + 16 = 40.
    db().current_record.current_field = 1;
    FieldAreaMouseDown(app, db(), c.x, c.y, c.double_click);
    if (c.field < 0) {
      EXPECT_EQ(Current(), 1);
    } else {
      const FieldSlot& slot = db().current_record.fields[c.field];
      EXPECT_EQ(Current(), c.field);
      EXPECT_EQ(slot.editor->selection_start(), 0u);
      EXPECT_EQ(slot.editor->selection_end(), slot.editor->length());
    }
    EXPECT_FALSE(db().record_view.capturing);
  }
}

// At width 0 a press at x 0 neither focuses the field beside it nor takes hold of a divider.
TEST_F(RecordViewColumnTest, WithoutAColumnTheMouseDoesNothing) {
  db().header.field_bar_width = 0;
  LayOutFields(app, db());
  db().current_record.current_field = 2;
  FieldAreaMouseDown(app, db(), 0, 10, false);
  EXPECT_EQ(Current(), 2);
  EXPECT_FALSE(db().record_view.capturing);
}

TEST_F(RecordViewColumnTest, TheDividerDragIsClampedToTheColumnsRange) {
  struct Case {
    const char* name;
    std::vector<int> moves;
    int width;
  };
  const Case cases[] = {
      {"narrower", {60, 40}, 40},
      {"no wider than 255", {200, 300}, 255},
      {"left of the area is ignored", {50, -5}, 50},
      {"down to no column", {0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before has left its own width behind, and the press at 83 finds the divider only
    // beside a column of 85.
    db().header.field_bar_width = 85;
    LayOutFields(app, db());
    FieldAreaMouseDown(app, db(), 83, 10, false);
    ASSERT_TRUE(db().record_view.capturing);
    EXPECT_EQ(db().record_view.cursor, ViewCursor::kColumnResize);
    // The pointer is confined to the widths a drag can give, 0 to 255.
    EXPECT_EQ(db().record_view.confinement,
              (shell::Rect{0, 0, 255, db().record_view.field_area.height}));
    // The x of a move becomes the new width at once. One beyond 255 gives 255, and a negative one
    // leaves the last width in place.
    for (int x : c.moves) FieldAreaMouseMove(app, db(), x);
    EXPECT_EQ(FieldBarWidth(db()), c.width);
    // The editors stay until the button comes up.
    EXPECT_EQ(RectOf(0).x, 85);
    FieldAreaMouseUp(app, db());
    EXPECT_FALSE(db().record_view.capturing);
    EXPECT_FALSE(db().record_view.confinement.has_value());
    EXPECT_EQ(db().record_view.cursor, ViewCursor::kArrow);
    EXPECT_EQ(RectOf(0).x, c.width);
  }
}

TEST_F(RecordViewColumnTest, ADoubleClickOnTheDividerStartsNoDrag) {
  FieldAreaMouseDown(app, db(), 82, 10, true);
  EXPECT_FALSE(db().record_view.capturing);
  // Without a captured mouse the move has nothing to drag, so the width stays.
  FieldAreaMouseMove(app, db(), 30);
  EXPECT_EQ(FieldBarWidth(db()), 85);
  EXPECT_EQ(db().record_view.cursor, ViewCursor::kArrow);
}

// A width out of range goes to the nearer end instead of wrapping round: cut to a byte, 256 would
// become 0 and 9000 would become 40.
TEST(FieldBarWidthTest, TheWidthIsClampedToAHeaderByte) {
  engine::DatabaseState db;
  for (auto [given, kept] : {std::pair{-3, 0},
                             {0, 0},
                             {85, 85},
                             {255, 255},
                             {256, 255},
                             {9000, 255}}) {
    SetFieldBarWidth(db, given);
    EXPECT_EQ(FieldBarWidth(db), kept) << given;
  }
}

}  // namespace
}  // namespace lexora::records
