/*
 * Checks what a FieldEditor reports about its text: display lines, pixel measures, word selections
 * and buttons. The tests load a short text, place the caret or selection and query the editor, so
 * the expected values are offsets that can be counted in the literal. Pixel results rest on the
 * editor's fixed widths until SetMeasure hands it a font.
 */
#include <array>

#include "editor/field_editor.h"
#include "gtest/gtest.h"
#include "platform/headless/fixed_font_metrics.h"

namespace lexora::editor {
namespace {

TEST(EditorOperationsTest, DisplayLines) {
  FieldEditor editor;
  editor.LoadText("ab\r\ncd\ref" + std::string(1, kSoftLineEnd) + "gh");
  // CR LF, a lone CR and a soft line end each finish a line, and the next one starts just after
  // it: at 4, 7 and 10.
  EXPECT_EQ(editor.DisplayLineStarts(), (std::vector<size_t>{0, 4, 7, 10}));
  EXPECT_EQ(editor.LineCount(), 4u);
  EXPECT_EQ(editor.LineOfOffset(3), 0u);  // between CR and LF
  EXPECT_EQ(editor.LineOfOffset(4), 1u);
  EXPECT_EQ(editor.LineOfOffset(11), 3u);
  editor.SetSelection(8, 8);
  // An argument of -1 means the caret, here at offset 8 in the line that starts at 7.
  EXPECT_EQ(editor.LineOfOffset(-1), 2u);
  EXPECT_EQ(editor.LineStart(-1), 7u);
  EXPECT_EQ(editor.LineStart(1), 4u);
  EXPECT_EQ(editor.LineText(1), "cd");
  EXPECT_EQ(editor.LineText(9), "");
  // The width counts from the start of the offset's own line: two characters of 8 pixels.
  EXPECT_EQ(editor.WidthToOffset(9), 16);
  EXPECT_FALSE(editor.CanUndo());
  // A caret put between CR and LF goes before the CR.
  editor.SetSelection(3, 3);
  EXPECT_EQ(editor.caret(), 2u);
}

TEST(EditorOperationsTest, MeasuresComeFromTheFont) {
  platform::FixedFontMetrics metrics;
  metrics.line_height = 13;
  metrics.external_leading = 2;
  metrics.max_char_width = 11;
  metrics.average_char_width = 6;
  FieldEditor editor;
  editor.SetMeasure(&metrics, platform::FontSpec{});
  // Line height includes the external leading, 13 + 2.
  EXPECT_EQ(editor.line_height(), 15);
  EXPECT_EQ(editor.max_char_width(), 11);
  // Eight average characters, 8 * 6. Four of them make 24 below.
  EXPECT_EQ(editor.tab_width_pixels(), 48);
  editor.set_tab_width(4);
  EXPECT_EQ(editor.tab_width_pixels(), 24);
  // Button bytes take at least 8 pixels, a tab goes to the next stop.
  metrics.SetCharWidth(kButtonStart, 2);
  editor.SetMeasure(&metrics, platform::FontSpec{});
  editor.LoadText("\x11\tx");
  EXPECT_EQ(editor.WidthToOffset(1), 8);
  // The button byte is widened from 2 to 8, and the tab then runs to the stop at 24.
  EXPECT_EQ(editor.WidthToOffset(2), 24);
}

TEST(EditorOperationsTest, WordSelections) {
  // Parentheses are left out of this table, so the word search finds "this" where the non-white
  // search finds "(this)".
  std::array<bool, 256> word_chars{};
  for (char c = 'a'; c <= 'z'; ++c) word_chars[static_cast<uint8_t>(c)] = true;
  FieldEditor editor;
  editor.LoadText("see (this) and\tthat");
  editor.SetSelection(7, 7);
  editor.SelectWordAroundCaret();
  EXPECT_EQ(editor.SelectedText(), "(this)");
  EXPECT_TRUE(editor.SelectNextNonWhiteRun());
  EXPECT_EQ(editor.SelectedText(), "and");
  EXPECT_EQ(editor.SelectedText(2), "an");
  editor.SetSelection(0, 4);
  EXPECT_TRUE(editor.SelectNextWordRun(word_chars));
  EXPECT_EQ(editor.SelectedText(), "this");
  editor.SetSelection(15, 19);
  // The selection already ends with the text. A failed search leaves it as it was.
  EXPECT_FALSE(editor.SelectNextWordRun(word_chars));
  EXPECT_FALSE(editor.SelectNextNonWhiteRun());
  EXPECT_EQ(editor.SelectedText(), "that");
}

TEST(EditorOperationsTest, CaretInsideAButton) {
  FieldEditor editor;
  editor.LoadText(
      "a\x11Go\x7F"
      "Cmd\x10z");
  struct {
    size_t caret;
    bool inside;
  } cases[] = {{0, false}, {1, false}, {2, true}, {8, true}, {9, false}};
  // Offset 1 is before the start byte and counts as outside, while 8, just before the end byte, is
  // still inside.
  for (const auto& c : cases) {
    editor.SetSelection(c.caret, c.caret);
    EXPECT_EQ(editor.CaretInButton(), c.inside) << c.caret;
  }
}

TEST(EditorOperationsTest, ButtonsWithAndWithoutACaption) {
  FieldEditor editor;
  editor.SetButtons(
      "\x11Go\x7F"
      "FileOpen\x10 and \x11Next()\x10");
  ASSERT_EQ(editor.buttons().size(), 2u);
  EXPECT_EQ(editor.buttons()[0].caption, "Go");
  EXPECT_EQ(editor.buttons()[0].command, "FileOpen");
  EXPECT_EQ(editor.buttons()[1].caption, "");
  // Without the \x7F separator the whole content is the command.
  EXPECT_EQ(editor.buttons()[1].command, "Next()");
}

}  // namespace
}  // namespace lexora::editor
