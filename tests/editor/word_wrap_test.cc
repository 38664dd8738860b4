/*
 * Checks word wrap in the field editor, which marks each break it makes with a soft line end in
 * its own buffer. buffer() shows those marks, while Text(), SelectedText(), LineText() and the
 * clipboard must come without them, so the tests compare both views. Wrapped() sets up the style,
 * the measure and the width before text goes in. The last test types and deletes at random and
 * holds the result against a fresh wrap.
 */
#include <random>
#include <string>
#include <vector>

#include "editor/field_editor.h"
#include "gtest/gtest.h"
#include "platform/headless/fixed_font_metrics.h"
#include "recording_host.h"

namespace lexora::editor {
namespace {

const std::string kSoft(1, kSoftLineEnd);

// A wrapped editor measured by 8-pixel characters: a width of 6 + 8 n
// leaves room for n of them.
FieldEditor Wrapped(int chars, platform::FontMetrics& metrics) {
  FieldEditor editor(kStyleWordWrap);
  editor.SetMeasure(&metrics, platform::FontSpec{});
  editor.SetWrapWidth(kTextLeft + kTextRight + 8 * chars);
  return editor;
}

TEST(WordWrapTest, BreaksAtTheGivenWidths) {
  platform::FixedFontMetrics metrics;
  struct Case {
    const char* name;
    int chars;
    std::string breaks;
    std::string text;
    std::string wrapped;
  };
  // Only the part before the trailing spaces has to fit. With room for 5, "ab cd" fills the line,
  // the space after it hangs over the edge, and "ef" starts the next line.
  const Case cases[] = {
      {"after the last space that fits", 5, " -", "ab cd ef",
       "ab cd " + kSoft + "ef"},
      {"spaces hang past the edge", 5, " -", "ab cd    ef",
       "ab cd    " + kSoft + "ef"},
      {"after a hyphen", 5, " -", "ab-cdef", "ab-" + kSoft + "cdef"},
      {"a word wider than the line keeps its line", 5, " -", "abcdefghijkl",
       "abcdefghijkl"},
      {"and the break after it", 5, " -", "abcdefgh ij",
       "abcdefgh " + kSoft + "ij"},
      {"hard line ends end a line", 5, " -", "ab\r\ncd ef", "ab\r\ncd ef"},
      {"each paragraph on its own", 5, " -", "ab cd ef\r\ngh ij kl",
       "ab cd " + kSoft + "ef\r\ngh ij " + kSoft + "kl"},
      {"several breaks", 3, " -", "a b c d e f",
       "a b " + kSoft + "c d " + kSoft + "e f"},
      {"without break characters nothing breaks", 5, "", "ab cd ef gh",
       "ab cd ef gh"},
      {"only the break characters set", 5, "-", "ab cd ef", "ab cd ef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldEditor editor = Wrapped(c.chars, metrics);
    editor.SetWordBreakCharacters(c.breaks);
    editor.LoadText(c.text);
    EXPECT_EQ(editor.buffer(), c.wrapped);
    EXPECT_EQ(editor.Text(), c.text);
  }
}

TEST(WordWrapTest, ANewWidthWrapsAgainAndNoSoftLineEndLeaves) {
  platform::FixedFontMetrics metrics;
  FieldEditor editor = Wrapped(5, metrics);
  editor.LoadText("one two three four");
  EXPECT_EQ(editor.LineCount(), 4u);
  editor.SetWrapWidth(kTextLeft + kTextRight + 8 * 9);
  // With room for 9, "one two" takes 7 and "three" no longer fits behind it; "three four" needs
  // 10, so it breaks too.
  EXPECT_EQ(editor.buffer(), "one two " + kSoft + "three " + kSoft + "four");
  editor.SelectAll();
  EXPECT_EQ(editor.SelectedText(), "one two three four");
  RecordingHost host;
  editor.Copy(host);
  EXPECT_EQ(host.memory_clipboard.text(), "one two three four");
  EXPECT_EQ(editor.LineText(1), "three ");
  // A field that stops wrapping keeps no soft line end.
  editor.SetWrapWidth(0);
  EXPECT_EQ(editor.buffer(), "one two three four");
}

TEST(WordWrapTest, TheCaretKeepsItsPlaceAndGoesOnWithTheWord) {
  platform::FixedFontMetrics metrics;
  FieldEditor editor = Wrapped(5, metrics);
  RecordingHost host;
  for (char c : std::string("ab cd e")) editor.Type(c, false, host);
  EXPECT_EQ(editor.buffer(), "ab cd " + kSoft + "e");
  // Positions in the buffer count the soft line end: six characters, the mark and the "e" put the
  // caret at 8.
  EXPECT_EQ(editor.caret(), editor.buffer().size());
  EXPECT_EQ(editor.CaretLine(), 1u);
  // Seven keystrokes give one request, since only the "e" goes past the fifth character and
  // changes the lines. The host leaves out the caret requests.
  EXPECT_EQ(host.requests,
            std::vector<EditorRequest>{EditorRequest::kLayOutAgain});
  // Backspace at the start of the second line takes the character the
  // eye sees before it, and the lines join again.
  editor.KeyDown(Key::kBackspace, {}, host);
  editor.SetSelection(7, 7);
  editor.KeyDown(Key::kBackspace, {}, host);
  EXPECT_EQ(editor.buffer(), "ab cd");
}

// Typing and deleting re-break only the lines they touch; the text must
// come out as a whole wrap of the same text would make it.
TEST(WordWrapTest, KeystrokesWrapAsAWholeWrapWould) {
  platform::FixedFontMetrics metrics;
  // A wider "w" makes breaks depend on which characters a line holds, not just how many: the 96
  // pixels of room take twelve of the others but only six of these.
  metrics.SetCharWidth('w', 14);
  // The fixed seed gives the same keystrokes on every run, so a step number in a failure can be
  // reached again.
  std::mt19937 random(7);
  const std::string alphabet = "aaabbw  -\r";
  FieldEditor editor = Wrapped(12, metrics);
  RecordingHost host;
  for (int step = 0; step < 3000; ++step) {
    size_t at = random() % (editor.length() + 1);
    editor.SetSelection(at, at);
    if (random() % 4 == 0) {
      editor.KeyDown(random() % 2 ? Key::kBackspace : Key::kDelete, {}, host);
    } else {
      editor.Type(alphabet[random() % alphabet.size()], false, host);
    }
    // Text() has no soft line ends, so this editor finds its breaks afresh and takes none over
    // from the edited one.
    FieldEditor whole = Wrapped(12, metrics);
    whole.LoadText(editor.Text());
    // Stops at the first difference, because each later step builds on this buffer.
    ASSERT_EQ(editor.buffer(), whole.buffer()) << "step " << step;
  }
}

}  // namespace
}  // namespace lexora::editor
