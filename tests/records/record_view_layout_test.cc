/*
 * Checks how LayOutFields sizes and stacks a record's editors, and how the scroll ranges follow
 * from the result. A test adds fields, may change the settings, metrics or viewport, lays the
 * fields out and reads their rectangles, field_area and the scroll state. The expected numbers
 * share a few measures: a field column of 85 pixels, lines of 16, a gap of 4 above and below each
 * shown field, and 8000 as the widest editor. Changes to fields or settings show up only after
 * another layout, while resizing the window runs one itself.
 */
#include "records/record_view_layout.h"

#include <gtest/gtest.h>

#include "program/database_windows.h"
#include "records/record_view_fixture.h"
#include "records/record_view_lines.h"

namespace lexora::records {
namespace {

using RecordViewLayoutTest = RecordViewTest;

TEST_F(RecordViewLayoutTest, FieldsStackUnderOneAnotherWithGaps) {
  AddField("Title", kTypeText, "Moby Dick");
  AddField("Note", kTypeText, "one\r\ntwo\r\nthree");
  AddField("Year", kTypeInteger, "1851");
  LayOutFields(app, db());

  // Height is the number of lines times 16, and each editor starts 4 pixels below the one above: 4
  // + 16 + 4 = 24, then 24 + 48 + 4 = 76.
  EXPECT_EQ(RectOf(0), (shell::Rect{85, 4, 8000, 16}));
  EXPECT_EQ(RectOf(1), (shell::Rect{85, 24, 8000, 48}));
  EXPECT_EQ(RectOf(2), (shell::Rect{85, 76, 8000, 16}));
  // 4 + (16 + 4) + (48 + 4) + (16 + 4)
  EXPECT_EQ(db().record_view.field_area, (shell::Size{85 + 8004, 96}));
  EXPECT_EQ(VerticalMax(), 96);
  // Display order is stored order.
  const auto& fields = db().current_record.fields;
  EXPECT_EQ(fields[0].prev_shown, -1);
  EXPECT_EQ(fields[0].next_shown, 1);
  EXPECT_EQ(fields[1].prev_shown, 0);
  EXPECT_EQ(fields[2].next_shown, -1);
}

TEST_F(RecordViewLayoutTest, WidthsFollowTheFieldType) {
  struct Case {
    const char* name;
    uint16_t type;
    uint16_t max_chars;
    int max_char_width;
    int expected_width;
  };
  // A length limit gives characters times width plus 6 pixels of margin: 10 * 8 + 6 = 86. Without
  // a limit the width is 8000, which also caps 2000 * 8 = 16000. Wrapped text ignores its limit of
  // 10 and takes 400 - 85 = 315.
  const Case cases[] = {
      {"ten characters of 8 pixels", kTypeLineOfText, 10, 8, 86},
      {"ten characters of 12 pixels", kTypeLineOfText, 10, 12, 126},
      {"no maximum length", kTypeLineOfText, 0, 8, 8000},
      {"the unlimited length", kTypeText, kNoCharLimit, 8, 8000},
      {"a long maximum is cut to 8000", kTypeText, 2000, 8, 8000},
      // The window is 400 wide and the column 85.
      {"wrapped text takes the window's width", kTypeWrappedText, 10, 8, 315},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old field has to go, as RectOf(0) must be the field of this case.
    db().current_record.fields.clear();
    metrics().max_char_width = c.max_char_width;
    AddField("F", c.type, "x", c.max_chars);
    LayOutFields(app, db());
    EXPECT_EQ(RectOf(0).width, c.expected_width);
  }
}

TEST_F(RecordViewLayoutTest, ExcludedFieldsTakeNoRoom) {
  struct Case {
    const char* name;
    uint32_t view_flags;
    bool source_view;
    bool note_empty;
    bool note_hidden;
    bool note_shown;
  };
  // Two separate rules leave a field out: being empty while kViewHideEmpty is set, in either view,
  // and having the Hidden attribute in the result view. The last case shows that the source view
  // lifts only the second rule.
  const Case cases[] = {
      {"empty field, Hide Empty Fields on", kViewHideEmpty, false, true, false,
       false},
      {"empty field, Hide Empty Fields off", 0, false, true, false, true},
      {"filled field, Hide Empty Fields on", kViewHideEmpty, false, false,
       false, true},
      {"Hidden type in the result view", 0, false, false, true, false},
      {"Hidden type in the source view", 0, true, false, true, true},
      {"empty Hidden type in the source view, Hide Empty Fields on",
       kViewHideEmpty, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db().current_record.fields.clear();
    // The assignment replaces the whole set of view flags, so the vertical bar has to be named
    // again along with the flag under test.
    app.settings.view_flags = kViewVerticalBar | c.view_flags;
    window->set_source_view(c.source_view);
    AddField("Title", kTypeText, "Moby Dick");
    AddField("Note", kTypeText, c.note_empty ? "" : "a note", 0,
             c.note_hidden ? kAttrHidden : 0);
    AddField("Year", kTypeText, "1851");
    LayOutFields(app, db());

    // Three shown fields give 4 + 3 * 20 = 64. Without Note, neither its line nor its gap is
    // counted, which leaves 4 + 2 * 20 = 44.
    if (c.note_shown) {
      EXPECT_EQ(RectOf(1), (shell::Rect{85, 24, 8000, 16}));
      EXPECT_EQ(RectOf(2).y, 44);
      EXPECT_EQ(db().record_view.field_area.height, 64);
    } else {
      EXPECT_EQ(RectOf(1).width, 0);
      EXPECT_EQ(RectOf(1).height, 0);
      // Year follows Title with the usual gap.
      EXPECT_EQ(RectOf(2).y, 24);
      EXPECT_EQ(db().record_view.field_area.height, 44);
    }
    // An excluded field is still in the display order.
    EXPECT_EQ(db().current_record.fields[1].prev_shown, 0);
    // The links skip nothing, so code that follows the display order can land on a field with an
    // empty rectangle.
    EXPECT_EQ(db().current_record.fields[1].next_shown, 2);
  }
}

TEST_F(RecordViewLayoutTest, APictureTakesTheSizeHeldInItsSlot) {
  AddField("Photo", kTypeGraphic, "");
  // The picture's size is used as it is, without lines or character widths, so Caption starts at 4
  // + 90 + 4 = 98.
  db().current_record.fields[0].picture = FieldSlot::PictureSize{120, 90};
  AddField("Caption", kTypeText, "Whale");
  LayOutFields(app, db());
  EXPECT_EQ(RectOf(0), (shell::Rect{85, 4, 120, 90}));
  EXPECT_EQ(RectOf(1).y, 98);
}

TEST_F(RecordViewLayoutTest, WithoutAColumnTheEditorsStartAtTheLeftEdge) {
  db().header.field_bar_width = 0;
  AddField("Notes", kTypeWrappedText, "x");
  LayOutFields(app, db());
  EXPECT_EQ(RectOf(0), (shell::Rect{0, 4, 400, 16}));
  // The area is the column plus 8004 whatever the editors measure; here the one editor is only 400
  // wide.
  EXPECT_EQ(db().record_view.field_area.width, 8004);
}

TEST_F(RecordViewLayoutTest, WrappedTextWrapsAgainToANewWidth) {
  // 26 characters; the text area is the width less 4 pixels on the left and 2
  // on the right.
  AddField("Notes", kTypeWrappedText, "aaaa bbbb cccc dddd eeee f");
  // The column, the 6 pixels of margin and 26 characters of 8 pixels just hold the whole text on
  // one line.
  viewport().SetSize(shell::Size{85 + 6 + 8 * 26, 200});
  LayOutFields(app, db());
  EXPECT_EQ(RectOf(0).height, 16);

  // Room for 13 characters: the lines break after the spaces.
  viewport().SetSize(shell::Size{85 + 6 + 8 * 13, 200});
  LayOutFields(app, db());
  EXPECT_EQ(RectOf(0).height, 48);
  const FieldSlot& slot = db().current_record.fields[0];
  // Each line but the last ends in a soft line end, which no text taken
  // out of the editor holds.
  EXPECT_EQ(slot.editor->DisplayLineStarts(), (std::vector<size_t>{0, 11, 22}));
  EXPECT_EQ(slot.ShownText(), "aaaa bbbb cccc dddd eeee f");
}

TEST_F(RecordViewLayoutTest, ResizingTheWindowLaysTheFieldsOutAgain) {
  AddField("Notes", kTypeWrappedText, "aaaa bbbb cccc dddd eeee f");
  // No call to LayOutFields follows: the resize has to set the viewport and lay the fields out by
  // itself.
  program::ResizeDatabaseWindow(app, *window, {85 + 6 + 8 * 26, 200});
  EXPECT_EQ(RectOf(0), (shell::Rect{85, 4, 6 + 8 * 26, 16}));

  program::ResizeDatabaseWindow(app, *window, {85 + 6 + 8 * 13, 200});
  EXPECT_EQ(viewport().size(), (shell::Size{85 + 6 + 8 * 13, 200}));
  EXPECT_EQ(RectOf(0), (shell::Rect{85, 4, 6 + 8 * 13, 48}));
  EXPECT_EQ(VerticalMax(), 4 + 48 + 4);
}

TEST_F(RecordViewLayoutTest, ScrollRangeFollowsTheStackedHeightInProportion) {
  for (int i = 0; i < 5; ++i) AddField("F", kTypeText, "x");
  LayOutFields(app, db());
  ASSERT_EQ(VerticalMax(), 104);  // 4 + 5 * 20
  // 52 is half of the range of 104. When the range grows to 204 the position is scaled with it: 52
  // * 204 / 104 = 102.
  viewport().Scroll(shell::ScrollBar::kVertical,
                    shell::ScrollRequest::kThumbPosition, 52);

  // Twice the height: the thumb stays half-way.
  for (int i = 0; i < 5; ++i) AddField("F", kTypeText, "x");
  LayOutFields(app, db());
  EXPECT_EQ(VerticalMax(), 204);
  EXPECT_EQ(ScrollY(), 102);

  // The same height again leaves range and position alone.
  viewport().Scroll(shell::ScrollBar::kVertical,
                    shell::ScrollRequest::kThumbPosition, 77);
  LayOutFields(app, db());
  EXPECT_EQ(VerticalMax(), 204);
  EXPECT_EQ(ScrollY(), 77);
}

TEST_F(RecordViewLayoutTest, WithoutTheVerticalBarThereIsNoVerticalRange) {
  app.settings.view_flags = kViewHorizontalBar;
  // The ranges are set up again under the new flags; the layout that follows must not bring a
  // vertical one back.
  ResetScrolling(app, db());
  for (int i = 0; i < 20; ++i) AddField("F", kTypeText, "x");
  LayOutFields(app, db());
  EXPECT_FALSE(viewport().range(shell::ScrollBar::kVertical).has_value());
  EXPECT_EQ(ScrollY(), 0);
  // The stacked height, 4 + 20 * 20, is still worked out without a bar to show it.
  EXPECT_EQ(db().record_view.field_area.height, 404);
}

TEST_F(RecordViewLayoutTest, ResetScrollingReturnsToTheRangesOfANewRecord) {
  for (int i = 0; i < 20; ++i) AddField("F", kTypeText, "x");
  LayOutFields(app, db());
  viewport().Scroll(shell::ScrollBar::kVertical,
                    shell::ScrollRequest::kThumbPosition, 100);
  viewport().Scroll(shell::ScrollBar::kHorizontal,
                    shell::ScrollRequest::kThumbPosition, 300);
  ResetScrolling(app, db());
  EXPECT_EQ(ScrollX(), 0);
  EXPECT_EQ(ScrollY(), 0);
  // The range goes back to its starting value of 10, although the 20 fields, 404 pixels high, are
  // still in the record. The next layout has to set it from the fields.
  EXPECT_EQ(VerticalMax(), 10);
  EXPECT_EQ(viewport().range(shell::ScrollBar::kHorizontal).value().max, 8000);
}

TEST_F(RecordViewLayoutTest, ARecordWithoutFieldsIsNotLaidOut) {
  // This size comes from no layout, so any write to field_area would show.
  db().record_view.field_area = shell::Size{50, 60};
  LayOutFields(app, db());
  EXPECT_EQ(db().record_view.field_area, (shell::Size{50, 60}));
}

}  // namespace
}  // namespace lexora::records
