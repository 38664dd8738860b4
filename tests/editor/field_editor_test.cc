/*
 * Tests the FieldEditor's own state: text and its limit, selection, replacement, case forcing,
 * observer calls, buttons and reset. Changes go in through SetText, ReplaceSelection and the
 * setters, and the results are read back through the accessors. Two views of the text matter
 * throughout: buffer() keeps soft line ends, while Text() and SelectedText() leave them out.
 */
#include "editor/field_editor.h"

#include <string>

#include "gtest/gtest.h"
#include "platform/headless/fixed_font_metrics.h"

namespace lexora::editor {
namespace {

class CountingObserver : public platform::ModelObserver {
 public:
  // Counts calls and nothing else, so a test can tell a missed notification from a surplus one.
  void ModelChanged() override { ++changes; }
  int changes = 0;
};

TEST(FieldEditorTest, SetTextCutsToTheLimitAndLeavesModifiedAlone) {
  FieldEditor editor;
  editor.SetLengthLimit(5);
  editor.SetSelection(0, 0);
  editor.SetText("abcdefgh");
  EXPECT_EQ(editor.Text(), "abcde");
  EXPECT_EQ(editor.caret(), 0u);
  EXPECT_FALSE(editor.modified());

  editor.SetLengthLimit(0);
  // A limit of 0 does not mean an empty field but restores the default. The table in the
  // ReplaceSelection test relies on this for its rows without a limit.
  EXPECT_EQ(editor.length_limit(), kDefaultLengthLimit);
  editor.SetText("abcdefgh");
  editor.SetLengthLimit(3);  // a text over a lowered limit is cut
  EXPECT_EQ(editor.Text(), "abc");
}

TEST(FieldEditorTest, TextTakenOutHasNoSoftLineEnds) {
  FieldEditor editor;
  editor.SetText("one \x0Etwo\r\nthree");
  EXPECT_EQ(editor.Text(), "one two\r\nthree");
  EXPECT_EQ(editor.buffer(), "one \x0Etwo\r\nthree");
  // The soft line end breaks a display line just as CR LF does, though Text() does not show it.
  EXPECT_EQ(editor.LineCount(), 3u);
  // Offsets refer to the raw buffer. The range 2 to 8 covers six bytes, one of them the soft line
  // end, and five come out.
  editor.SetSelection(2, 8);
  EXPECT_EQ(editor.SelectedText(), "e two");

  FieldEditor line(kStyleSingleLine);
  line.SetText("a\r\nb");
  // A single-line field counts as one line even when it was given text with a line end.
  EXPECT_EQ(line.LineCount(), 1u);
}

TEST(FieldEditorTest, SelectionIsClampedAndOrdered) {
  FieldEditor editor;
  editor.SetText("hello");
  // The anchor is clamped from 9 to 5 but the direction is kept, so the caret stays below it.
  // selection_start and selection_end give the same range in ascending order.
  editor.SetSelection(9, 2);
  EXPECT_EQ(editor.anchor(), 5u);
  EXPECT_EQ(editor.caret(), 2u);
  EXPECT_EQ(editor.selection_start(), 2u);
  EXPECT_EQ(editor.selection_end(), 5u);
  EXPECT_EQ(editor.SelectedText(), "llo");
  editor.SelectAll();
  EXPECT_EQ(editor.SelectedText(), "hello");
}

TEST(FieldEditorTest, ReplaceSelection) {
  // Here changed is both the expected return value and the expected modified flag. Where it is
  // false, caret_after is not checked and its value in the row means nothing.
  struct Case {
    const char* name;
    uint16_t style;
    size_t limit;
    const char* before;
    size_t anchor, caret;
    const char* insert;
    bool changed;
    const char* after;
    size_t caret_after;
  } cases[] = {
      {"insert at caret", 0, 0, "held", 2, 2, "XY", true, "heXYld", 4},
      {"replace backwards selection", 0, 0, "held", 3, 1, "o", true, "hod", 2},
      {"cut to the room left", 0, 6, "held", 4, 4, "1234", true, "held12", 6},
      {"full field takes nothing", 0, 4, "held", 4, 4, "x", false, "held", 0},
      {"full field still deletes", 0, 4, "held", 0, 2, "", true, "ld", 0},
      {"read-only refuses", kStyleReadOnly, 0, "held", 0, 4, "x", false, "held",
       4},
      {"single line: one space for each line end", kStyleSingleLine, 0, "", 0,
       0, "a\r\nb\rc\nd", true, "a b c d", 7},
      {"upper case", kStyleUpperCase, 0, "", 0, 0, "caf\xE9", true, "CAF\xC9",
       4},
      {"lower case", kStyleLowerCase, 0, "", 0, 0, "ABC", true, "abc", 3},
      {"initial caps from the text before", kStyleInitialCaps, 0, "Old ", 4, 4,
       "nEW yoRK", true, "Old New York", 12},
      {"initial caps inside a word", kStyleInitialCaps, 0, "Ne", 2, 2, "W",
       true, "New", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read-only is held back until the starting text is in, so the row tests the refusal of
    // ReplaceSelection and not that of the setup.
    FieldEditor editor(c.style & ~kStyleReadOnly);
    editor.SetLengthLimit(c.limit);
    editor.SetText(c.before);
    editor.SetReadOnly((c.style & kStyleReadOnly) != 0);
    editor.SetSelection(c.anchor, c.caret);
    EXPECT_EQ(editor.ReplaceSelection(c.insert), c.changed);
    EXPECT_EQ(editor.Text(), c.after);
    // SetText leaves the flag alone, so it can have been set by ReplaceSelection here and by
    // nothing earlier.
    EXPECT_EQ(editor.modified(), c.changed);
    if (c.changed) {
      EXPECT_EQ(editor.caret(), c.caret_after);
    }
  }
}

TEST(FieldEditorTest, SetTextForcesCase) {
  FieldEditor editor(kStyleInitialCaps);
  // A line end starts a new word just as a space does, and the accented letter inside "her" stays
  // lower case.
  editor.SetText("mOBY dick\r\nher\xE9");
  EXPECT_EQ(editor.Text(), "Moby Dick\r\nHer\xE9");
}

TEST(FieldEditorTest, ObserverHearsEveryChange) {
  // Declared before the editor so that it is destroyed after it, since the editor is given a plain
  // pointer.
  CountingObserver observer;
  FieldEditor editor;
  editor.set_observer(&observer);
  editor.SetText("abc");
  editor.SetSelection(0, 1);
  editor.ReplaceSelection("x");
  editor.SetReadOnly(true);
  editor.ReplaceSelection("y");  // refused: nothing to tell
  // SetText, SetSelection, ReplaceSelection and SetReadOnly make one call each. A moved selection
  // is a change to an observer, although it does not alter the text.
  EXPECT_EQ(observer.changes, 4);
}

TEST(FieldEditorTest, ButtonsAreReadFromTheFullText) {
  FieldEditor editor;
  const std::string long_caption(90, 'c');
  // Text between buttons is passed over. The literals are split where a letter after a hex escape
  // would be read as another hex digit, as with the d of "den".
  editor.SetButtons(
      "see \x11Go\x7F"
      "Find(x)\x10 and \x11Next\x10 \x11" +
      long_caption +
      "\x7FWi\x0E"
      "den(y)\x10 and \x11open");
  // The last one has no closing byte and is not made.
  ASSERT_EQ(editor.buttons().size(), 3u);
  EXPECT_EQ(editor.buttons()[0].caption, "Go");
  EXPECT_EQ(editor.buttons()[0].command, "Find(x)");
  EXPECT_EQ(editor.buttons()[1].caption, "");
  EXPECT_EQ(editor.buttons()[1].command, "Next");
  // A caption is cut to 79 characters, while the command after it is still read in full.
  EXPECT_EQ(editor.buttons()[2].caption, long_caption.substr(0, 79));
  // The soft line end that wrapping put into the command is taken out, so the command can be run
  // as written.
  EXPECT_EQ(editor.buttons()[2].command, "Widen(y)");
}

TEST(FieldEditorTest, TemplateAndWordBreaksAreBounded) {
  FieldEditor editor;
  EXPECT_EQ(editor.word_break_characters(), " -");
  editor.SetWordBreakCharacters(" ");
  EXPECT_EQ(editor.word_break_characters(), " ");
  editor.SetFormatTemplate(std::string(40, '9'));
  // A longer template is cut to 31 characters, not refused.
  EXPECT_EQ(editor.format_template().size(), 31u);
}

// A reset editor is taken for a new one: nothing of what it was used for
// may show through, neither in what it reports nor in how it measures,
// wraps or takes text afterwards.
TEST(FieldEditorTest, ResetEditorIsLikeANewOne) {
  // The used editor gets values that differ from the defaults in many settings, so that one Reset
  // forgets shows up in the comparison below. A field added to FieldEditor should get a line in
  // both places.
  platform::FixedFontMetrics metrics;
  metrics.SetCharWidth(13);
  metrics.line_height = 21;
  CountingObserver observer;
  FieldEditor used(kStyleWordWrap | kStyleUpperCase | kStyleReadOnly);
  used.set_observer(&observer);
  used.SetMeasure(&metrics, platform::FontSpec{"Serif", 14, true, false});
  used.set_tab_width(3);
  used.SetFont("Serif", 14);
  used.SetLengthLimit(10);
  used.SetFormatTemplate("##-##");
  used.SetWordBreakCharacters("/");
  used.LoadText("some words that wrap over several lines");
  used.SetButtons(
      "\x11OK\x7F"
      "Beep\x10");
  used.FocusButton(0);
  used.SetWrapWidth(60);
  used.SetSelection(2, 7);
  used.SetFocus(true);
  used.set_modified(true);
  used.Reset();
  // Read after Reset, because the observer may hear of changes up to that point. The check at the
  // end shows that none arrive later.
  const int changes = observer.changes;

  FieldEditor fresh;
  EXPECT_EQ(used.observer(), nullptr);
  EXPECT_EQ(used.style(), fresh.style());
  EXPECT_EQ(used.buffer(), fresh.buffer());
  EXPECT_EQ(used.length_limit(), fresh.length_limit());
  EXPECT_EQ(used.anchor(), fresh.anchor());
  EXPECT_EQ(used.caret(), fresh.caret());
  EXPECT_EQ(used.modified(), fresh.modified());
  EXPECT_EQ(used.wrap_width(), fresh.wrap_width());
  EXPECT_EQ(used.has_focus(), fresh.has_focus());
  EXPECT_EQ(used.dragging(), fresh.dragging());
  EXPECT_EQ(used.tab_width(), fresh.tab_width());
  EXPECT_TRUE(used.widths() == fresh.widths());
  EXPECT_EQ(used.font_name(), fresh.font_name());
  EXPECT_EQ(used.font_points(), fresh.font_points());
  EXPECT_EQ(used.format_template(), fresh.format_template());
  EXPECT_EQ(used.word_break_characters(), fresh.word_break_characters());
  EXPECT_TRUE(used.buttons().empty());
  EXPECT_EQ(used.focused_button(), fresh.focused_button());

  // The font and measures it had are gone too: measuring again goes by
  // the fixed widths, as a new editor's does.
  for (FieldEditor* editor : {&used, &fresh}) {
    editor->set_style(kStyleWordWrap);
    editor->set_tab_width(4);
    editor->SetWrapWidth(100);
    editor->LoadText("a line long enough to wrap twice at this width");
  }
  EXPECT_TRUE(used.widths() == fresh.widths());
  EXPECT_EQ(used.buffer(), fresh.buffer());
  EXPECT_EQ(used.DisplayLineStarts(), fresh.DisplayLineStarts());
  EXPECT_EQ(observer.changes, changes);
}

}  // namespace
}  // namespace lexora::editor
