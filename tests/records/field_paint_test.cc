/*
 * Compares what PaintField returns for a field: runs of text with position and style, button and
 * frame rectangles, and the caret. Nothing is drawn; the tests read the description alone. They
 * fill a field, lay the record out, set flags or a selection and then paint, and with the fixed
 * measures every expected position can be worked out by hand. The style numbers in the expected
 * strings are the values of the Style enum.
 */
#include "records/field_paint.h"

#include <gtest/gtest.h>

#include "engine/stopwords.h"
#include "engine/term_key.h"
#include "records/record_view_fixture.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"

namespace lexora::records {
namespace {

using Style = FieldPaint::Style;

// Fixed measures: 8 pixels a character, 16 a line, text from x = 4.
class FieldPaintTest : public RecordViewTest {
 protected:
  FieldPaint Paint(int index = 0) { return PaintField(app, db(), index); }
  // The runs as "text@x/style" for comparing.
  std::vector<std::string> Runs(const FieldPaint& paint) {
    std::vector<std::string> runs;
    for (const FieldPaint::Run& run : paint.runs) {
      runs.push_back(run.text + "@" + std::to_string(run.x) + "," +
                     std::to_string(run.y) + "/" +
                     std::to_string(static_cast<int>(run.style)));
    }
    return runs;
  }
};

// The selection from 1 to 3 splits the first line into three runs: "a" at 4, "bc" at 4 + 8 = 12,
// "d" at 12 + 16 = 28. The caret is at the selection's end, 4 + 3 * 8, and "ef" starts one line
// lower at 16.
TEST_F(FieldPaintTest, TextSelectionAndCaret) {
  AddField("Notes", kTypeText, "abcd\r\nef");
  LayOutFields(app, db());
  FocusField(app, db(), 0);
  db().current_record.fields[0].editor->SetSelection(1, 3);
  FieldPaint paint = Paint();
  EXPECT_EQ(Runs(paint), (std::vector<std::string>{"a@4,0/0", "bc@12,0/1",
                                                   "d@28,0/0", "ef@4,16/0"}));
  ASSERT_TRUE(paint.caret.has_value());
  EXPECT_EQ(*paint.caret, (shell::Rect{4 + 24, 0, 2, 16}));
  EXPECT_EQ(paint.line_height, 16);
}

TEST_F(FieldPaintTest, InvisibleCharactersAndPilcrowsAsTheViewFlagsSay) {
  AddField("Notes", kTypeWrappedText, "a b\tc\r\nd");
  app.settings.view_flags |= 0x20000 | 0x0040;
  LayOutFields(app, db());
  FieldPaint paint = Paint();
  // The tab at 28 reaches to the stop eight characters in, 4 + 8 * 8 = 68, and its mark does not
  // change that width. The last line has no line end and so gets no pilcrow.
  EXPECT_EQ(Runs(paint),
            (std::vector<std::string>{"a@4,0/0", "\xB7@12,0/0", "b@20,0/0",
                                      "\xBB@28,0/0", "c@68,0/0", "\xB6@76,0/0",
                                      "d@4,16/0"}));
  // Without the flags a tab is blank to its stop and no line end is marked.
  app.settings.view_flags &= ~(0x20000u | 0x0040u);
  EXPECT_EQ(Runs(Paint()), (std::vector<std::string>{"a b@4,0/0", "@28,0/0",
                                                     "c@68,0/0", "d@4,16/0"}));
}

TEST_F(FieldPaintTest, ButtonsArePushButtonsOrMarksInTheSourceView) {
  FieldSlot& slot = AddField("Notes", kTypeText, "");
  // The editor's text holds only the two marks of a button; SetButtons supplies caption and
  // command from the full form. The letters around them are the same in both.
  slot.editor->LoadText("x\x11\x10y");
  slot.editor->SetButtons(
      "x\x11Go\x7F"
      "Next()\x10y");
  LayOutFields(app, db());
  FieldPaint paint = Paint();
  ASSERT_EQ(paint.buttons.size(), 1u);
  EXPECT_EQ(paint.buttons[0].caption, "Go");
  // As wide as the caption and its frame: 16 + 12 pixels over both bytes.
  EXPECT_EQ(paint.buttons[0].rect, (shell::Rect{12, 0, 28, 16}));
  // The text goes on behind the button's full width, 12 + 28 = 40, and not behind the two
  // characters it takes up in the text.
  EXPECT_EQ(Runs(paint).back(), "y@40,0/0");

  db().state_flags |= engine::kStateSourceView;
  // The buttons are dropped before the raw text is loaded, since in the source view caption and
  // command are ordinary text and the marks show as brackets.
  slot.editor->SetButtons("");
  slot.editor->LoadText("\x11Go\x7FNext()\x10 \x11\x10");
  paint = Paint();
  EXPECT_TRUE(paint.buttons.empty());
  EXPECT_EQ(Runs(paint)[0], "[@4,0/3");
  // The empty button is framed.
  ASSERT_EQ(paint.frames.size(), 1u);
  // An empty button is just its two marks, 2 * 8 pixels.
  EXPECT_EQ(paint.frames[0].width, 16);
}

TEST_F(FieldPaintTest, HitTermsAreDrawnInTheirColours) {
  AddField("Notes", kTypeText, "The Cat sat");
  // Letters of both cases count as word characters and fold to lower case, which is how "Cat" in
  // the text matches the term "cat".
  for (int c = 'a'; c <= 'z'; ++c) {
    app.word_chars[c] = app.word_chars[c - 'a' + 'A'] = true;
    app.fold_table[c] = app.fold_table[c - 'a' + 'A'] = c;
  }
  db().hit_list.list = {0};
  db().hit_list.hit_terms.Add(
      app, engine::KeySetEntry(engine::TermKey{"cat", 0}, engine::kKindWord));
  app.settings.search_flags |= 0x0004;
  LayOutFields(app, db());
  EXPECT_EQ(Runs(Paint()), (std::vector<std::string>{"The @4,0/0", "Cat@36,0/2",
                                                     " sat@60,0/0"}));
  // The hit terms stay in place. Without the flag they no longer split the line, and it is a
  // single plain run again.
  app.settings.search_flags &= ~0x0004u;
  EXPECT_EQ(Runs(Paint()), (std::vector<std::string>{"The Cat sat@4,0/0"}));
}

}  // namespace
}  // namespace lexora::records
