/*
 * Runs Copy, Cut and Paste against a host whose clipboard lives in memory and whose messages are
 * recorded. The tests select text, call the clipboard methods in turn and compare the field's text
 * with what the clipboard holds. Editor and host keep their state between calls, so a later
 * expectation builds on the earlier steps.
 */
#include "editor/field_editor.h"
#include "gtest/gtest.h"
#include "recording_host.h"

namespace lexora::editor {
namespace {

TEST(EditorClipboardTest, CutCopyAndPaste) {
  FieldEditor editor;
  editor.LoadText("one two");
  RecordingHost host;
  editor.SetSelection(0, 4);
  editor.Copy(host);
  EXPECT_EQ(host.memory_clipboard.text(), "one ");
  EXPECT_FALSE(editor.modified());
  editor.Cut(host);
  EXPECT_EQ(editor.Text(), "two");
  EXPECT_TRUE(editor.modified());
  editor.SetSelection(3, 3);
  // The cut left three characters, so pasting four at offset 3 puts the caret at 3 + 4 = 7.
  editor.Paste(host);
  EXPECT_EQ(editor.Text(), "twoone ");
  EXPECT_EQ(editor.caret(), 7u);
  EXPECT_TRUE(host.messages.empty());
}

TEST(EditorClipboardTest, PastingLinesIntoASingleLineField) {
  FieldEditor editor(kStyleSingleLine);
  RecordingHost host;
  host.memory_clipboard.SetText("first\r\nsecond\r\n");
  editor.Paste(host);
  EXPECT_EQ(editor.Text(), "first second ");
  EXPECT_EQ(editor.LineCount(), 1u);
}

TEST(EditorClipboardTest, PasteThatWouldPassTheLimitInsertsNothing) {
  FieldEditor editor;
  editor.SetLengthLimit(6);
  editor.LoadText("abc");
  editor.SetSelection(3, 3);
  RecordingHost host;
  host.memory_clipboard.SetText("defg");
  // 3 + 4 characters would pass the limit of 6, and the paste is refused whole instead of being
  // cut to "def".
  editor.Paste(host);
  EXPECT_EQ(editor.Text(), "abc");
  EXPECT_FALSE(editor.modified());
  // Over a selection the room is larger.
  editor.SetSelection(1, 3);
  // Replacing two characters gives 3 - 2 + 4 = 5, which fits.
  editor.Paste(host);
  EXPECT_EQ(editor.Text(), "adefg");
}

TEST(EditorClipboardTest, AClipboardInUseShowsMessage355AndChangesNothing) {
  FieldEditor editor;
  editor.LoadText("abc");
  RecordingHost host;
  host.memory_clipboard.SetText("old");
  host.memory_clipboard.set_in_use(true);
  editor.SelectAll();
  // Cut must not delete the selection unless the clipboard has taken it.
  editor.Cut(host);
  editor.Copy(host);
  editor.Paste(host);
  EXPECT_EQ(editor.Text(), "abc");
  EXPECT_EQ(host.messages, (std::vector<unsigned>{355, 355, 355}));
  host.memory_clipboard.set_in_use(false);
  EXPECT_EQ(host.memory_clipboard.text(), "old");
}

TEST(EditorClipboardTest, ReadOnlyFieldsCopyOnly) {
  FieldEditor editor(kStyleReadOnly);
  editor.LoadText("abc");
  RecordingHost host;
  host.memory_clipboard.SetText("x");
  editor.SelectAll();
  editor.Cut(host);
  editor.Paste(host);
  EXPECT_EQ(editor.Text(), "abc");
  EXPECT_EQ(host.memory_clipboard.text(), "x");
  editor.Copy(host);
  EXPECT_EQ(host.memory_clipboard.text(), "abc");
}

}  // namespace
}  // namespace lexora::editor
