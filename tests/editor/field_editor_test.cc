#include "editor/field_editor.h"

#include <string>

#include "gtest/gtest.h"

namespace lexora::editor {
namespace {

class CountingObserver : public platform::ModelObserver {
 public:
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
  EXPECT_EQ(editor.LineCount(), 3u);
  editor.SetSelection(2, 8);
  EXPECT_EQ(editor.SelectedText(), "e two");

  FieldEditor line(kStyleSingleLine);
  line.SetText("a\r\nb");
  EXPECT_EQ(line.LineCount(), 1u);
}

TEST(FieldEditorTest, SelectionIsClampedAndOrdered) {
  FieldEditor editor;
  editor.SetText("hello");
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
    FieldEditor editor(c.style & ~kStyleReadOnly);
    editor.SetLengthLimit(c.limit);
    editor.SetText(c.before);
    editor.SetReadOnly((c.style & kStyleReadOnly) != 0);
    editor.SetSelection(c.anchor, c.caret);
    EXPECT_EQ(editor.ReplaceSelection(c.insert), c.changed);
    EXPECT_EQ(editor.Text(), c.after);
    EXPECT_EQ(editor.modified(), c.changed);
    if (c.changed) {
      EXPECT_EQ(editor.caret(), c.caret_after);
    }
  }
}

TEST(FieldEditorTest, SetTextForcesCase) {
  FieldEditor editor(kStyleInitialCaps);
  editor.SetText("mOBY dick\r\nher\xE9");
  EXPECT_EQ(editor.Text(), "Moby Dick\r\nHer\xE9");
}

TEST(FieldEditorTest, ObserverHearsEveryChange) {
  CountingObserver observer;
  FieldEditor editor;
  editor.set_observer(&observer);
  editor.SetText("abc");
  editor.SetSelection(0, 1);
  editor.ReplaceSelection("x");
  editor.SetReadOnly(true);
  editor.ReplaceSelection("y");  // refused: nothing to tell
  EXPECT_EQ(observer.changes, 4);
}

TEST(FieldEditorTest, ButtonsAreReadFromTheFullText) {
  FieldEditor editor;
  const std::string long_caption(90, 'c');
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
  EXPECT_EQ(editor.buttons()[2].caption, long_caption.substr(0, 79));
  EXPECT_EQ(editor.buttons()[2].command, "Widen(y)");
}

TEST(FieldEditorTest, TemplateAndWordBreaksAreBounded) {
  FieldEditor editor;
  EXPECT_EQ(editor.word_break_characters(), " -");
  editor.SetWordBreakCharacters(" ");
  EXPECT_EQ(editor.word_break_characters(), " ");
  editor.SetFormatTemplate(std::string(40, '9'));
  EXPECT_EQ(editor.format_template().size(), 31u);
}

}  // namespace
}  // namespace lexora::editor
