/*
 * Checks the three ways of changing the line ends of a text, first as a plain function from string
 * to string and then through FieldEditor, which applies it to its own text. A table pairs inputs
 * with exact results, and two further tests cover a round trip and the state the editor is left
 * in.
 */
#include "editor/line_structure.h"

#include <string>

#include "editor/field_editor.h"
#include "gtest/gtest.h"

namespace lexora::editor {
namespace {

struct Case {
  const char* name;
  LineConversion conversion;
  std::string text;
  std::string expected;
};

// \x0E is a soft line end, as wrapping leaves it.
const Case kCases[] = {
    {"paragraphs join, a blank line stays one line end",
     LineConversion::kJoinLines, "a\r\nb\r\n\r\nc", "a b\r\nc"},
    {"no second space beside a space or tab", LineConversion::kJoinLines,
     "a \r\nb\r\n\tc", "a b\tc"},
    {"each further blank line keeps a line end", LineConversion::kJoinLines,
     "a\r\n\r\n\r\nb", "a\r\n\r\nb"},
    {"a CR alone is a line end", LineConversion::kJoinLines, "a\rb\r\rc",
     "a b\r\nc"},
    {"soft ends vanish, also inside a run of line ends",
     LineConversion::kJoinLines, "one \x0Etwo\r\n\x0E\r\nthree",
     "one two\r\nthree"},
    {"a hyphen broken by wrapping is joined again", LineConversion::kJoinLines,
     "well-\x0Eknown", "well-known"},
    {"text without line ends is kept", LineConversion::kJoinLines, "a b",
     "a b"},
    {"soft ends become line ends, line ends blank lines",
     LineConversion::kHardLines, "one \x0Etwo\r\nthree",
     "one \r\ntwo\r\n\r\nthree"},
    {"a blank line doubles too", LineConversion::kHardLines, "a\r\n\r\nb",
     "a\r\n\r\n\r\n\r\nb"},
    {"a CR alone becomes a blank line", LineConversion::kHardLines, "a\rb",
     "a\r\n\r\nb"},
    {"every line end becomes a space", LineConversion::kOneLine,
     "a\r\nb\r\n\r\nc\rd", "a b  c d"},
    {"soft ends vanish on one line", LineConversion::kOneLine, "well-\x0Eknown",
     "well-known"},
    {"empty text", LineConversion::kJoinLines, "", ""},
};

// When joining, a single line end becomes a space, and a run of n line ends becomes n - 1: three
// in a row leave two. Hard lines double each line end, so two become four, while a soft end
// becomes one. On one line each line end gives its own space, so a blank line leaves two.
TEST(LineStructureTest, Conversions) {
  for (const Case& c : kCases) {
    EXPECT_EQ(ConvertLineStructure(c.text, c.conversion), c.expected) << c.name;
  }
}

// This holds because each line end becomes two and a run of two joins back to one. With a blank
// line it would not: two ends become four, and joining leaves three.
TEST(LineStructureTest, JoiningUndoesHardLinesOfSingleLineEnds) {
  std::string text = "first line\r\nsecond\r\nthird";
  std::string hard = ConvertLineStructure(text, LineConversion::kHardLines);
  EXPECT_EQ(ConvertLineStructure(hard, LineConversion::kJoinLines), text);
}

TEST(LineStructureTest, EditorConvertsItsWholeTextAndIsModified) {
  FieldEditor editor(kStyleWordWrap);
  // The loaded text has 15 bytes and the converted one 18, so both are over this limit. Neither
  // loading nor converting cuts the text.
  editor.SetLengthLimit(10);
  editor.LoadText("one \x0Etwo\r\nthree");
  // A selection that is neither empty nor at the start shows that the conversion ignores it and
  // then puts both ends at 0.
  editor.SetSelection(3, 8);
  ASSERT_FALSE(editor.modified());
  editor.ConvertLineStructure(LineConversion::kHardLines);
  // Longer than the limit, and held whole.
  EXPECT_EQ(editor.Text(), "one \r\ntwo\r\n\r\nthree");
  EXPECT_EQ(editor.caret(), 0u);
  EXPECT_EQ(editor.anchor(), 0u);
  EXPECT_TRUE(editor.modified());
}

}  // namespace
}  // namespace lexora::editor
