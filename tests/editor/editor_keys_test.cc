/*
 * Feeds typed characters and key presses to a FieldEditor and checks the raw buffer, the
 * selection, the requests sent to the host and the beeps. The larger tests are tables: Check
 * builds an editor and a host for a row, Run plays the row's steps, and the end state is compared.
 * The other tests call the editor directly where one editor has to live through several stages.
 * Requests are how the editor asks for things outside itself, such as moving to another field.
 */
#include <string>
#include <vector>

#include "editor/field_editor.h"
#include "gtest/gtest.h"
#include "recording_host.h"

namespace lexora::editor {
namespace {

using R = EditorRequest;

// One step of a key sequence: characters typed, or a key with modifiers.
struct Step {
  std::string typed;
  Key key = Key::kLeft;
  KeyMods mods;
};
// The key given here is a filler, since Run does not look at it when there is text.
Step T(std::string typed) { return Step{std::move(typed), Key::kLeft, {}}; }
Step K(Key key) { return Step{"", key, {}}; }
Step S(Key key) { return Step{"", key, {.shift = true}}; }
Step C(Key key) { return Step{"", key, {.ctrl = true}}; }
Step CS(Key key) { return Step{"", key, {.shift = true, .ctrl = true}}; }

// Plays the steps in order on one editor, so the selection left by one step is the start of the
// next. Keys go through KeyDown and characters through Type, including CR and TAB, which the
// editor receives as characters here.
void Run(FieldEditor& editor, const std::vector<Step>& steps,
         RecordingHost& host) {
  for (const Step& step : steps) {
    if (step.typed.empty()) {
      editor.KeyDown(step.key, step.mods, host);
    }
    // The second argument tells whether Shift is held, which matters for TAB. For a key step the
    // string is empty and this loop does nothing.
    for (char c : step.typed) editor.Type(c, false, host);
  }
}

// A row starts with an empty selection at caret and ends with a selection from anchor_after to
// caret_after, which may run backwards. Rows that expect no requests and no beeps leave out the
// last two members.
struct Case {
  const char* name;
  uint16_t style;
  std::string text;
  size_t caret;
  std::vector<Step> steps;
  std::string after;
  size_t anchor_after;
  size_t caret_after;
  // Compared whole and in order, so an extra request fails the row as much as a missing one.
  std::vector<R> requests = {};
  int beeps = 0;
};

// The editor and host are new for each call, so no selection, request or beep leaks from one row
// into the next.
void Check(const Case& c, const std::string& format_template = "") {
  SCOPED_TRACE(c.name);
  FieldEditor editor(c.style);
  editor.SetFormatTemplate(format_template);
  editor.LoadText(c.text);
  editor.SetSelection(c.caret, c.caret);
  RecordingHost host;
  Run(editor, c.steps, host);
  // The raw buffer is compared, because Text() leaves out soft line ends.
  EXPECT_EQ(editor.buffer(), c.after);
  EXPECT_EQ(editor.anchor(), c.anchor_after);
  EXPECT_EQ(editor.caret(), c.caret_after);
  EXPECT_EQ(host.requests, c.requests);
  EXPECT_EQ(host.beeps, c.beeps);
}

TEST(EditorKeysTest, MovingTheCaret) {
  // In the rows for kDown the text lines start at 0, 6 and 10. From offset 3 the first step lands
  // on 8, the end of the short line "xy", and the second on 12, two characters into the last line.
  // The column is thus taken from where the caret is now, not remembered from where the movement
  // began. In the row for Ctrl+Home and Ctrl+End the anchor is set at 6 by the plain Ctrl+End, and
  // the two shifted moves leave it there while the caret goes to 4 and then 0.
  const Case cases[] = {
      {"left and right",
       0,
       "abc",
       1,
       {K(Key::kRight), K(Key::kRight), K(Key::kLeft)},
       "abc",
       2,
       2},
      {"CR LF is one step",
       0,
       "ab\r\ncd",
       2,
       {K(Key::kRight)},
       "ab\r\ncd",
       4,
       4},
      {"and back", 0, "ab\r\ncd", 4, {K(Key::kLeft)}, "ab\r\ncd", 2, 2},
      {"shift extends",
       0,
       "abcd",
       1,
       {S(Key::kRight), S(Key::kRight)},
       "abcd",
       1,
       3},
      {"a plain move drops the selection",
       0,
       "abcd",
       1,
       {S(Key::kRight), K(Key::kRight)},
       "abcd",
       3,
       3},
      {"left at the start asks for the previous field",
       0,
       "abc",
       0,
       {K(Key::kLeft)},
       "abc",
       0,
       0,
       {R::kPreviousField}},
      {"right at the end asks for the next field",
       0,
       "abc",
       3,
       {K(Key::kRight)},
       "abc",
       3,
       3,
       {R::kNextField}},
      {"ctrl left: back over white, then the word",
       0,
       "one two  three",
       9,
       {C(Key::kLeft)},
       "one two  three",
       4,
       4},
      {"ctrl right: the word, then the white",
       0,
       "one two  three",
       4,
       {C(Key::kRight)},
       "one two  three",
       9,
       9},
      {"ctrl shift right selects words",
       0,
       "one two",
       0,
       {CS(Key::kRight)},
       "one two",
       0,
       4},
      {"home and end of the line",
       0,
       "ab\r\ncdef\r\ng",
       6,
       {K(Key::kHome)},
       "ab\r\ncdef\r\ng",
       4,
       4},
      {"end stops before the line end",
       0,
       "ab\r\ncdef\r\ng",
       5,
       {K(Key::kEnd)},
       "ab\r\ncdef\r\ng",
       8,
       8},
      {"ctrl home and ctrl end",
       0,
       "ab\r\ncd",
       3,
       {C(Key::kEnd), S(Key::kHome), CS(Key::kHome)},
       "ab\r\ncd",
       6,
       0},
      {"down keeps the x",
       0,
       "abcd\r\nxy\r\nlmnop",
       3,
       {K(Key::kDown)},
       "abcd\r\nxy\r\nlmnop",
       8,
       8},
      {"down again keeps the x it has",
       0,
       "abcd\r\nxy\r\nlmnop",
       3,
       {K(Key::kDown), K(Key::kDown)},
       "abcd\r\nxy\r\nlmnop",
       12,
       12},
      {"up from the second line",
       0,
       "abcd\r\nxy",
       7,
       {K(Key::kUp)},
       "abcd\r\nxy",
       1,
       1},
      {"up on the first line asks for the previous field",
       0,
       "abcd\r\nxy",
       2,
       {K(Key::kUp)},
       "abcd\r\nxy",
       2,
       2,
       {R::kPreviousField}},
      {"down on the last line asks for the next field",
       0,
       "abcd\r\nxy",
       7,
       {K(Key::kDown)},
       "abcd\r\nxy",
       7,
       7,
       {R::kNextField}},
      {"ctrl up and down move between fields",
       0,
       "ab\r\ncd",
       4,
       {C(Key::kUp), C(Key::kDown)},
       "ab\r\ncd",
       4,
       4,
       {R::kPreviousField, R::kNextField}},
      {"page keys scroll the record view",
       0,
       "ab",
       1,
       {K(Key::kPageUp), K(Key::kPageDown)},
       "ab",
       1,
       1,
       {R::kPageUp, R::kPageDown}},
      {"ctrl page keys go to the first and last field",
       0,
       "ab",
       1,
       {C(Key::kPageUp), C(Key::kPageDown)},
       "ab",
       1,
       1,
       {R::kFirstField, R::kScrollToTop, R::kLastField, R::kScrollToBottom}},
      {"a single-line field is one line",
       kStyleSingleLine,
       "ab",
       1,
       {K(Key::kDown)},
       "ab",
       1,
       1,
       {R::kNextField}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(EditorKeysTest, TypingAndDeleting) {
  // Inserting or deleting a line end also sends kLayOutAgain, while edits within a line do not.
  // Ctrl+Delete at offset 5 of "one two three" removes offsets 5 to 7, the rest of the word and
  // the space after it. Ctrl+Backspace beeps when nothing is selected. A read-only field swallows
  // its input without a beep. Title case also lowers the letters inside a word, so "hELLO" comes
  // out as "Hello".
  const Case cases[] = {
      {"typing inserts at the caret", 0, "ad", 1, {T("bc")}, "abcd", 3, 3},
      {"typing replaces the selection",
       0,
       "abcd",
       1,
       {S(Key::kRight), S(Key::kRight), T("X")},
       "aXd",
       2,
       2},
      {"enter makes a line end",
       0,
       "ab",
       1,
       {T("\r")},
       "a\r\nb",
       3,
       3,
       {R::kLayOutAgain}},
      {"enter in a single-line field goes on",
       kStyleSingleLine,
       "ab",
       1,
       {T("\r")},
       "ab",
       1,
       1,
       {R::kNextField}},
      {"tab is typed", 0, "ab", 1, {T("\t")}, "a\tb", 2, 2},
      {"backspace", 0, "abc", 2, {K(Key::kBackspace)}, "ac", 1, 1},
      {"backspace takes a CR LF whole",
       0,
       "a\r\nb",
       3,
       {K(Key::kBackspace)},
       "ab",
       1,
       1,
       {R::kLayOutAgain}},
      {"backspace at the start does nothing",
       0,
       "ab",
       0,
       {K(Key::kBackspace)},
       "ab",
       0,
       0},
      {"ctrl backspace beeps",
       0,
       "ab",
       1,
       {C(Key::kBackspace)},
       "ab",
       1,
       1,
       {},
       1},
      {"ctrl backspace deletes a selection",
       0,
       "abc",
       0,
       {S(Key::kRight), C(Key::kBackspace)},
       "bc",
       0,
       0},
      {"delete", 0, "abc", 1, {K(Key::kDelete)}, "ac", 1, 1},
      {"delete takes a CR LF whole",
       0,
       "a\r\nb",
       1,
       {K(Key::kDelete)},
       "ab",
       1,
       1,
       {R::kLayOutAgain}},
      {"ctrl delete to the next word",
       0,
       "one two three",
       5,
       {C(Key::kDelete)},
       "one tthree",
       5,
       5},
      {"read-only takes nothing",
       kStyleReadOnly,
       "ab",
       1,
       {T("x"), K(Key::kBackspace), K(Key::kDelete)},
       "ab",
       1,
       1},
      {"upper case forcing",
       kStyleUpperCase,
       "",
       0,
       {T("ab\xE9")},
       "AB\xC9",
       3,
       3},
      {"lower case forcing", kStyleLowerCase, "", 0, {T("AB")}, "ab", 2, 2},
      {"title case",
       kStyleInitialCaps,
       "",
       0,
       {T("hello world")},
       "Hello World",
       11,
       11},
      {"title case after a hard space and a tab",
       kStyleInitialCaps,
       "",
       0,
       {T("hELLO\xA0wORLD\tx")},
       "Hello\xA0World\tX",
       13,
       13},
  };
  for (const Case& c : cases) Check(c);
}

TEST(EditorKeysTest, TheLengthLimitDropsWhatIsTyped) {
  FieldEditor editor;
  editor.SetLengthLimit(3);
  RecordingHost host;
  // The fourth character is dropped in silence, unlike one refused by a format template, which
  // beeps.
  for (char c : std::string("abcd")) editor.Type(c, false, host);
  EXPECT_EQ(editor.Text(), "abc");
  EXPECT_EQ(host.beeps, 0);
  // A selection typed over makes room.
  editor.SetSelection(0, 1);
  // One character goes and one comes, so the length stays at the limit of 3.
  editor.Type('x', false, host);
  EXPECT_EQ(editor.Text(), "xbc");
}

TEST(EditorKeysTest, FormatTemplates) {
  // The first of each pair is the template. With "99-99", typing "1234" fills two digits, then the
  // 3 does not fit the fixed place, so the hyphen is put in ahead of it and the result is "12-34".
  // Typing the hyphen oneself fills that same place and does not double it. A character that fits
  // neither its place nor a fixed one is dropped with a beep, as the q is under "LY".
  const std::vector<std::pair<std::string, Case>> cases = {
      {"999",
       {"digits; a letter beeps", 0, "", 0, {T("12a")}, "12", 2, 2, {}, 1}},
      {"999",
       {"a fourth digit beeps", 0, "", 0, {T("1234")}, "123", 3, 3, {}, 1}},
      {"99-99",
       {"fixed characters go in by themselves",
        0,
        "",
        0,
        {T("1234")},
        "12-34",
        5,
        5}},
      {"99-99",
       {"the fixed character typed stands for itself",
        0,
        "",
        0,
        {T("12-3")},
        "12-3",
        4,
        4}},
      {"!!X",
       {"! makes upper case, X keeps it", 0, "", 0, {T("abc")}, "ABc", 3, 3}},
      {"#A", {"# takes a sign, A a letter", 0, "", 0, {T("-x")}, "-x", 2, 2}},
      {"LY",
       {"L and Y take their letters", 0, "", 0, {T("tq")}, "t", 1, 1, {}, 1}},
      {"NT",
       {"N a letter or digit, T a word character",
        0,
        "",
        0,
        {T("5_")},
        "5_",
        2,
        2}},
  };
  for (const auto& [format_template, c] : cases) Check(c, format_template);
}

TEST(EditorKeysTest, ReadOnlyFieldsMoveBetweenAndPressTheirButtons) {
  FieldEditor editor;
  // The literal is split after \x7F because a hex escape takes in as many hex digits as follow,
  // and the F of the command would become part of it.
  std::string full =
      "a\x11Go\x7F"
      "FileOpen()\x10 b\x11\x7FNext()\x10";
  // The field holds just the start and end bytes of its two buttons, while the captions and
  // commands come from the full text given to SetButtons. The two are matched by order, so both
  // texts must have their buttons in the same sequence.
  editor.LoadText("a\x11\x10 b\x11\x10");
  editor.SetButtons(full);
  editor.SetReadOnly(true);
  RecordingHost host;
  // In a read-only field TAB moves the button focus instead of being typed. With no button
  // focused, the first TAB goes to button 0.
  editor.Type('\t', false, host);
  EXPECT_EQ(editor.focused_button(), 0);
  editor.Type('\t', false, host);
  EXPECT_EQ(editor.focused_button(), 1);
  editor.Type('\t', false, host);  // wraps around
  EXPECT_EQ(editor.focused_button(), 0);
  editor.Type('\t', true, host);  // Shift+TAB goes back
  EXPECT_EQ(editor.focused_button(), 1);
  // Enter presses the focused button, which is number 1, so "Next()" is the first command
  // recorded.
  editor.Type('\r', false, host);
  // Without this the focused button could answer the Space below, and the lookup by caret would
  // not be tested.
  editor.FocusButton(-1);
  editor.SetSelection(2, 2);  // between the first button's bytes
  editor.Type(' ', false, host);
  editor.SetSelection(0, 0);  // on no button
  editor.Type(' ', false, host);
  // Two commands for three presses: the Space at offset 0 found no button and ran nothing.
  EXPECT_EQ(host.commands, (std::vector<std::string>{"Next()", "FileOpen()"}));
  EXPECT_EQ(editor.buffer(), "a\x11\x10 b\x11\x10");
}

TEST(EditorKeysTest, ClearDeletesForwardOrBackward) {
  FieldEditor editor;
  editor.LoadText("abcdef");
  editor.SetSelection(3, 3);
  RecordingHost host;
  // A positive count deletes after the caret, here "de", and a negative one before it, here "bc".
  // The caret moves back just for the second, from 3 to 1.
  editor.Clear(2, host);
  EXPECT_EQ(editor.Text(), "abcf");
  editor.Clear(-2, host);
  EXPECT_EQ(editor.Text(), "af");
  EXPECT_EQ(editor.caret(), 1u);
  editor.SetSelection(0, 2);
  editor.Clear(5, host);  // a selection goes whatever the count
  EXPECT_EQ(editor.Text(), "");
}

// A line is removed together with the line end after it. The last line has none, so the one before
// it goes instead: "one\r\ntwo" becomes "one", with no empty line left behind.
TEST(EditorKeysTest, DeleteLineTakesTheCaretLineAndItsEnd) {
  struct {
    const char* text;
    size_t caret;
    const char* after;
  } cases[] = {
      {"one\r\ntwo\r\nthree", 6, "one\r\nthree"},
      {"one\r\ntwo", 6, "one"},
      {"one", 1, ""},
  };
  for (const auto& c : cases) {
    FieldEditor editor;
    editor.LoadText(c.text);
    editor.SetSelection(c.caret, c.caret);
    EXPECT_TRUE(editor.DeleteCaretLine());
    EXPECT_EQ(editor.Text(), c.after) << c.text;
  }
  FieldEditor read_only(kStyleReadOnly);
  read_only.LoadText("x");
  // The result tells the caller whether a line was deleted, and a read-only field refuses.
  EXPECT_FALSE(read_only.DeleteCaretLine());
}

}  // namespace
}  // namespace lexora::editor
