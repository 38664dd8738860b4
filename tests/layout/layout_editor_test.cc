/*
 * Drives the layout editor with mouse calls on a layout built in memory and checks the items'
 * rectangles, the current item and the changed mark. A press picks an item and decides between
 * moving and resizing, moves change the item at once, and the release ends the drag. The painting
 * tests read the list of drawing operations instead of a screen. Throughout, the first item of the
 * list is the topmost, so hits are looked for from the front and painting runs from the back.
 */
#include "layout/layout_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "layout/layout_fixture.h"
#include "layout/layout_paint.h"

namespace lexora::layout {
namespace {

using Kind = LayoutDrawOp::Kind;

// The record layout of Book holds, first to last: a text, the Title field
// with a border, a frame and a rectangle; the record view is in the source
// view, so the layout is edited.
class LayoutEditorTest : public LayoutViewTest {
 protected:
  LayoutEditorTest() {
    db().layout = Layout{};
    RecordLayout book{"Book", {}};
    book.items.push_back(Item(ItemKind::kText, "Name:", {10, 10, 80, 20}));
    LayoutItem title = Item(ItemKind::kField, "{Title}", {100, 10, 200, 20});
    // Set by hand, as no layout file is read that could supply it.
    title.field_id = records::FieldId("Title");
    title.flags = kItemBorder;
    book.items.push_back(title);
    book.items.push_back(Item(ItemKind::kFrame, "\x80", {0, 0, 400, 100}));
    book.items.push_back(Item(ItemKind::kRectangle, "\x81", {0, 120, 50, 50}));
    book.items.back().color = 0xFF;
    db().layout->records.push_back(book);
    db().state_flags |= engine::kStateSourceView;
    RefreshRecordView(app, db());
  }

  static LayoutItem Item(ItemKind kind, const char* text, shell::Rect rect) {
    LayoutItem item;
    item.kind = kind;
    item.text = text;
    item.x = rect.x;
    item.y = rect.y;
    item.width = rect.width;
    item.height = rect.height;
    return item;
  }
  // Counts items in list order, unlike RectOf, which counts the record's fields: the Title field
  // is ItemRect(1) but RectOf(0).
  shell::Rect ItemRect(int index) {
    const LayoutItem& item = db().layout->records[0].items[index];
    return shell::Rect{item.x, item.y, item.width, item.height};
  }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void Drag(int x0, int y0, int x1, int y1) {
    ASSERT_TRUE(LayoutMouseDown(app, db(), x0, y0));
    LayoutMouseMove(app, db(), x1, y1);
    LayoutMouseUp(app, db());
  }
};

TEST_F(LayoutEditorTest, AClickMakesTheTopmostItemCurrent) {
  // The text lies over the frame: the first in the list is on top.
  ASSERT_TRUE(LayoutMouseDown(app, db(), 20, 20));
  EXPECT_EQ(db().layout->current_item, 0);
  LayoutMouseUp(app, db());
  // This point is right of the text and below the Title field, so only the frame contains it.
  ASSERT_TRUE(LayoutMouseDown(app, db(), 350, 50));
  EXPECT_EQ(db().layout->current_item, 2);
  LayoutMouseUp(app, db());
  // A press and release without a move between them is no edit.
  EXPECT_FALSE(db().layout->changed);
}

TEST_F(LayoutEditorTest, DraggingMovesOrResizesOnTheGrid) {
  // When resizing, the edge snaps rather than the width: 300 + 31 = 331 goes to 328, giving a
  // width of 228, and the corner goes to 312 and 40, giving 212 by 30. A press at 299 takes the
  // right edge, the last pixel of 100 + 200. The left edge stops at 300, which is not on the grid
  // of 8, so that limit outranks snapping.
  const struct {
    const char* name;
    int x0, y0, x1, y1;
    int item;
    shell::Rect expected;
  } cases[] = {
      // From inside, a move: 100 + 13 snaps to 112, 10 + 5 to 16.
      {"move", 150, 20, 163, 25, 1, {112, 16, 200, 20}},
      {"move stops at the origin", 20, 20, -50, -50, 0, {0, 0, 80, 20}},
      {"right edge", 299, 20, 330, 20, 1, {100, 10, 228, 20}},
      {"bottom right corner", 299, 29, 310, 40, 1, {100, 10, 212, 30}},
      {"left edge cannot pass the right",
       100,
       20,
       900,
       20,
       1,
       {300, 10, 0, 20}},
  };
  const std::vector<LayoutItem> original = db().layout->records[0].items;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the untouched items and a cleared mark, so one drag cannot affect the
    // next or hide a missing mark.
    db().layout->records[0].items = original;
    db().layout->changed = false;
    Drag(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(ItemRect(c.item), c.expected);
    EXPECT_TRUE(db().layout->changed);
  }
}

TEST_F(LayoutEditorTest, WithoutTheGridPositionsAreExact) {
  db().layout->snap_on = false;
  Drag(150, 20, 163, 25);
  EXPECT_EQ(ItemRect(1), (shell::Rect{113, 15, 200, 20}));
  EXPECT_EQ(app.frame.status_bar.texts().left, "113 15 200 20");
  // The editor follows the item at once.
  EXPECT_EQ(RectOf(0), (shell::Rect{113, 15, 200, 20}));
}

TEST_F(LayoutEditorTest, TheMouseIsTheRecordViewsOutsideTheEditor) {
  db().state_flags &= ~engine::kStateSourceView;
  RefreshRecordView(app, db());
  EXPECT_FALSE(LayoutMouseDown(app, db(), 20, 20));
  // Back in the source view, so that read_only alone explains the second refusal.
  db().state_flags |= engine::kStateSourceView;
  db().layout->read_only = true;
  EXPECT_FALSE(LayoutMouseDown(app, db(), 20, 20));
}

TEST_F(LayoutEditorTest, MoveItemStartsADragFromTheCentre) {
  db().layout->current_item = 1;
  std::optional<shell::Rect> rect = StartMovingCurrentItem(db());
  ASSERT_TRUE(rect);
  EXPECT_EQ(*rect, (shell::Rect{100, 10, 200, 20}));
  // The pointer is asked to go to the centre, 100 + 200 / 2 and 10 + 20 / 2, and the drag is
  // measured from there. The move below therefore needs no press first: 137 snaps to 136 and 26 to
  // 24.
  EXPECT_EQ(db().layout->pointer_request, (shell::Point{200, 20}));
  LayoutMouseMove(app, db(), 200 + 37, 20 + 16);
  EXPECT_EQ(ItemRect(1), (shell::Rect{136, 24, 200, 20}));
}

TEST_F(LayoutEditorTest, SendToBackAndBringToFront) {
  db().layout->current_item = 0;
  SendToBack(app, db());
  EXPECT_EQ(db().layout->records[0].items.back().text, "Name:");
  // The current index follows the item to the last of the four places, so the next command acts on
  // the same item.
  EXPECT_EQ(db().layout->current_item, 3);
  BringToFront(app, db());
  EXPECT_EQ(db().layout->records[0].items.front().text, "Name:");
  EXPECT_EQ(db().layout->current_item, 0);
  EXPECT_TRUE(db().layout->changed);
}

TEST_F(LayoutEditorTest, PaintingGoesFromTheLastItemToTheFirst) {
  db().layout->current_item = 1;
  std::vector<LayoutDrawOp> ops = PaintLayout(app, db());
  std::vector<Kind> kinds;
  for (const LayoutDrawOp& op : ops) kinds.push_back(op.kind);
  // The Title field is drawn by its own editor and adds only its border, which comes after the
  // text although the text lies above it in the list. Grid and mark follow on top.
  EXPECT_EQ(kinds,
            (std::vector<Kind>{Kind::kFill, Kind::kFrame, Kind::kText,
                               Kind::kBorder, Kind::kGrid, Kind::kMark}));
  EXPECT_EQ(ops[0].color, 0xFFu);
  EXPECT_EQ(ops[2].text, "Name:");
  // The border goes round the Title field's editor.
  EXPECT_EQ(ops[3].rect, RectOf(0));
  EXPECT_EQ(ops[4].grid, 8);
  EXPECT_EQ(ops[5].rect, (shell::Rect{100, 10, 200, 20}));

  // Outside the editor neither the grid nor the mark is drawn.
  db().state_flags &= ~engine::kStateSourceView;
  EXPECT_EQ(PaintLayout(app, db()).size(), 4u);
  // The layout describes only Book, so a record of another type has nothing to paint.
  db().current_record.record_type = "Memo";
  EXPECT_TRUE(PaintLayout(app, db()).empty());
}

TEST_F(LayoutEditorTest, APictureIsDrawnIntoItsRectangle) {
  auto picture = std::make_shared<Picture>();
  ASSERT_TRUE(NewPicture(4, 4, kWhite, picture.get()));
  // Stored under the item's text, which is how painting finds the picture; no file is needed.
  db().layout->pictures["logo.bmp"] = picture;
  auto& items = db().layout->records[0].items;
  items.insert(items.begin(),
               Item(ItemKind::kBitmap, "logo.bmp", {200, 200, 40, 30}));
  std::vector<LayoutDrawOp> ops = PaintLayout(app, db());
  auto drawn = std::find_if(ops.begin(), ops.end(), [](const LayoutDrawOp& op) {
    return op.kind == Kind::kPicture;
  });
  ASSERT_NE(drawn, ops.end());
  EXPECT_EQ(drawn->picture, picture.get());
  // The 4 by 4 picture takes the item's full 40 by 30, without keeping its proportions.
  EXPECT_EQ(drawn->rect, (shell::Rect{200, 200, 40, 30}));
  // Drawn after the other items: it is the first, on top.
  EXPECT_EQ(drawn - ops.begin(), 3);
}

TEST_F(LayoutEditorTest, TheFloatingToolBar) {
  EXPECT_TRUE(FloatBarShown(app));
  ASSERT_EQ(FloatBarButtons().size(), 10u);
  EXPECT_EQ(FloatBarButtons()[1].command, "LayoutInsertItem(70)");
  EXPECT_EQ(FloatBarButtons()[9].description, "Delete the current layout item");
  db().layout->read_only = true;
  EXPECT_FALSE(FloatBarShown(app));
  // Writable again, so that the next check depends on the view alone.
  db().layout->read_only = false;
  window->set_source_view(false);
  EXPECT_FALSE(FloatBarShown(app));
}

}  // namespace
}  // namespace lexora::layout
