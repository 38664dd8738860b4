/*
 * Checks how a layout places the record view's field editors. The default layout is built first
 * and its rectangles compared by number; other tests open it in the fixture, sometimes replace its
 * items, and lay out the current record. What is then read back is each editor's rectangle, the
 * links that give the order of the shown fields, the scrolling range and the current field. The
 * links and rectangles are renewed only by LayOutFields or RefreshRecordView, so a test calls one
 * of them after each change.
 */
#include "layout/apply_layout.h"

#include <gtest/gtest.h>

#include "layout/default_layout.h"
#include "layout/layout_fixture.h"
#include "records/field_id.h"
#include "records/record_view_column.h"
#include "records/record_view_fixture.h"
#include "records/record_view_layout.h"

namespace lexora::layout {
namespace {

using ApplyLayoutTest = LayoutViewTest;

TEST_F(ApplyLayoutTest, DefaultLayoutPlacesNamesAndFieldsOnTheGrid) {
  // The type is asked for in lower case, but the layout carries the name as defined, "Book".
  std::optional<RecordLayout> book = DefaultRecordLayout(app, db(), "book");
  ASSERT_TRUE(book);
  EXPECT_EQ(book->record_type, "Book");
  ASSERT_EQ(book->items.size(), 6u);
  struct Expected {
    ItemKind kind;
    const char* text;
    int occurrence;
    shell::Rect rect;
    uint8_t flags;
  };
  // w = 85 rounded up to 88; fields at 88 + 16, 400 - 104 - 8 wide; a
  // single line is 16 + 3 high, a multi-line field 3 × 16 + 3; y grows by
  // h + 16 rounded up to the grid.
  const Expected expected[] = {
      {ItemKind::kText, "Title", 0, {8, 8, 88, 19}, 0},
      {ItemKind::kField, "{Title}", 1, {104, 8, 288, 19}, kItemBorder},
      {ItemKind::kText, "Author", 0, {8, 48, 88, 51}, 0},
      {ItemKind::kField, "{Author}", 1, {104, 48, 288, 51}, kItemBorder},
      {ItemKind::kText, "Author", 0, {8, 120, 88, 51}, 0},
      {ItemKind::kField, "{Author[2]}", 2, {104, 120, 288, 51}, kItemBorder},
  };
  // The rows follow from the heights: 8 + 19 + 16 = 43 goes up to 48 for the first Author, and 48
  // + 51 + 16 = 115 goes up to 120 for the second.
  for (size_t i = 0; i < book->items.size(); ++i) {
    SCOPED_TRACE(i);
    const LayoutItem& item = book->items[i];
    EXPECT_EQ(item.kind, expected[i].kind);
    EXPECT_EQ(item.text, expected[i].text);
    EXPECT_EQ((shell::Rect{item.x, item.y, item.width, item.height}),
              expected[i].rect);
    EXPECT_EQ(item.flags, expected[i].flags);
    // A text item belongs to no field, so its occurrence is left unchecked.
    if (item.kind == ItemKind::kField) {
      EXPECT_EQ(item.occurrence, expected[i].occurrence);
    }
  }
  EXPECT_FALSE(DefaultRecordLayout(app, db(), "Letter"));
  std::vector<RecordLayout> all = DefaultLayout(app, db());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].record_type, "Memo");
}

TEST_F(ApplyLayoutTest, WithoutAGridNothingIsRounded) {
  // Without a grid the margins and gaps vanish as well. The Author field begins at 85, right after
  // the names, is 400 - 85 = 315 wide, and its y of 19 is the height of the Title row above.
  app.settings.layout_snap = 0;
  std::optional<RecordLayout> book = DefaultRecordLayout(app, db(), "Book");
  ASSERT_TRUE(book);
  const LayoutItem& author = book->items[3];
  EXPECT_EQ((shell::Rect{author.x, author.y, author.width, author.height}),
            (shell::Rect{85, 19, 315, 51}));
}

TEST_F(ApplyLayoutTest, EachFieldItemMovesItsOwnEditor) {
  OpenDefault();
  records::LayOutFields(app, db());
  EXPECT_TRUE(db().record_view.by_layout);
  EXPECT_EQ(RectOf(0), (shell::Rect{104, 8, 288, 19}));
  EXPECT_EQ(RectOf(1), (shell::Rect{104, 48, 288, 51}));
  EXPECT_EQ(RectOf(2), (shell::Rect{104, 120, 288, 51}));
  // No item names Note: it is not seen and takes no part in the order.
  EXPECT_EQ(RectOf(3), shell::Rect{});
  // The links hold field indexes: -1 marks either end of the order, and a field outside the order
  // points to itself, as field 3 does.
  const auto& fields = db().current_record.fields;
  EXPECT_EQ(fields[0].prev_shown, -1);
  EXPECT_EQ(fields[0].next_shown, 1);
  EXPECT_EQ(fields[1].next_shown, 2);
  EXPECT_EQ(fields[2].next_shown, -1);
  EXPECT_EQ(fields[3].prev_shown, 3);
  EXPECT_EQ(fields[3].next_shown, 3);
  // The layout draws the field area: no field-name column.
  EXPECT_TRUE(records::PaintFieldNameColumn(app, db()).empty());
  // The scrolling area reaches the lowest and rightmost item edges.
  EXPECT_EQ(VerticalMax(), 171);
  // The vertical 171 is 120 + 51 and the horizontal 392 is 104 + 288, both from the Author[2]
  // field item.
  EXPECT_EQ(viewport().range(shell::ScrollBar::kHorizontal)->max, 392);
}

TEST_F(ApplyLayoutTest, ARecordTypeWithoutALayoutIsStacked) {
  OpenDefault();
  // The layout stays open and only the record's type changes. The layout is picked by type, so the
  // record falls back to stacked editors although a layout is there.
  db().current_record.record_type = "Letter";
  records::LayOutFields(app, db());
  EXPECT_FALSE(db().record_view.by_layout);
  EXPECT_EQ(RectOf(0), (shell::Rect{85, 4, 8000, 16}));
  EXPECT_EQ(RectOf(3).x, 85);
  EXPECT_FALSE(records::PaintFieldNameColumn(app, db()).empty());
}

TEST_F(ApplyLayoutTest, DisplayOrderFollowsTheFieldItems) {
  Layout& layout = OpenDefault();
  RecordLayout& book = layout.records[0];
  // Both Author fields share one identifier, so an item needs the occurrence number as well to
  // tell them apart.
  const uint16_t author = records::FieldId("Author");
  const uint16_t note = records::FieldId("Note");
  book.items = {
      Field("{Author[2]}", author, 2, {0, 0, 100, 20}),
      Field("{Note}", note, 1, {0, 30, 100, 20}),
      Field("{Title}", records::FieldId("Title"), 1, {0, 60, 100, 20}),
      // A second item of the same field places nothing.
      Field("{Note}", note, 1, {0, 90, 500, 20}),
      // Nor does one of a field the record lacks.
      Field("{Author[3]}", author, 3, {0, 120, 100, 20}),
  };
  // The current field is set to the first Author, which the new items leave out, so the refresh
  // has to move the focus.
  db().current_record.current_field = 1;
  RefreshRecordView(app, db());
  const auto& fields = db().current_record.fields;
  // In this record field 0 is Title, 1 and 2 are the Authors and 3 is Note. The items name 2, 3
  // and 0, so the links run in that order and not in the record's own.
  EXPECT_EQ(fields[2].prev_shown, -1);
  EXPECT_EQ(fields[2].next_shown, 3);
  EXPECT_EQ(fields[3].next_shown, 0);
  EXPECT_EQ(fields[0].next_shown, -1);
  EXPECT_EQ(RectOf(3), (shell::Rect{0, 30, 100, 20}));
  // The first Author has no place: the focus goes to the first field shown.
  EXPECT_EQ(RectOf(1), shell::Rect{});
  EXPECT_EQ(db().current_record.current_field, 2);
}

TEST_F(ApplyLayoutTest, AutoSizeTakesTheFieldsLinesAndExcludedFieldsHide) {
  Layout& layout = OpenDefault();
  RecordLayout& book = layout.records[0];
  // Three lines of 16 make the 48 expected below, in place of the item's own height of 5.
  db().current_record.fields[1].SetStoredText("one\r\ntwo\r\nthree");
  db().current_record.fields[3].def.attributes |= records::kAttrHidden;
  book.items = {
      Field("{Author}", records::FieldId("Author"), 1, {10, 10, 200, 5},
            kItemAutoSize),
      Field("{Note}", records::FieldId("Note"), 1, {10, 100, 200, 20}),
  };
  records::LayOutFields(app, db());
  EXPECT_EQ(RectOf(1), (shell::Rect{10, 10, 200, 48}));
  // Hidden outside the source view, but still in the order.
  EXPECT_EQ(RectOf(3), shell::Rect{});
  EXPECT_EQ(db().current_record.fields[1].next_shown, 3);

  // The source view shows hidden fields too, so after a new layout pass Note gets the rectangle of
  // its item.
  db().state_flags |= engine::kStateSourceView;
  records::LayOutFields(app, db());
  EXPECT_EQ(RectOf(3), (shell::Rect{10, 100, 200, 20}));
}

TEST_F(ApplyLayoutTest, ClosingTheLayoutStacksTheFieldsAgain) {
  OpenDefault();
  records::LayOutFields(app, db());
  // Destroys the open layout, so a reference to it from OpenDefault must not be used past this
  // point. The editors keep their old places until the refresh.
  db().layout.reset();
  RefreshRecordView(app, db());
  EXPECT_FALSE(db().record_view.by_layout);
  // Note is the fourth field, and its y is 4 + 3 × 20 = 64.
  EXPECT_EQ(RectOf(3), (shell::Rect{85, 64, 8000, 16}));
  EXPECT_EQ(viewport().range(shell::ScrollBar::kHorizontal)->max, 8000);
}

}  // namespace
}  // namespace lexora::layout
