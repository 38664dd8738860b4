/*
 * Runs the editing commands as command text against a shown record and checks the caret,
 * selection, field text and clipboard that result. The commands work on the editor of the record's
 * current field, so tests choose a field by moving there or by setting current_field. Most start
 * from ThreeFields, which creates an Entry, shows it and types into its Title. The fixture's clock
 * is fixed, which lets dates and times be compared as text.
 */
#include "record_ops_fixture.h"
#include "records/record_view_show.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

using Names = std::vector<std::string>;

class FieldEditCommandsTest : public RecordOpsTest {
 protected:
  // Shown records are laid out, which orders their fields for the moves.
  FieldEditCommandsTest() { InstallRecordView(app_); }

  // An Entry: Title "abc def", then Author, Year and Note, empty.
  void ThreeFields() {
    ASSERT_TRUE(Run("RecordCreate(Entry)"));
    // The record must be shown before the moves are tried, since they follow the order that the
    // layout gives the fields.
    ShowCurrentRecord(app_, db());
    ASSERT_TRUE(Run("Insert(\"abc def\")"));
  }
  editor::FieldEditor& Editor(int index) {
    return *record().fields[index].editor;
  }
  platform::MemoryClipboard& clipboard() { return platform_.clipboard; }
};

// The rows are one sequence, each starting where the last one stopped. CharRight(2, 1) goes from
// caret 2 to 4 and keeps the anchor at 2; WordRight(1, 1) then extends that to 7. CharLeft without
// the flag drops the selection and steps from the caret, 7 to 6. For EndOfLine the only argument
// is the select flag, not a count.
TEST_F(FieldEditCommandsTest, CaretCommandsTakeACountAndASelectFlag) {
  ThreeFields();
  struct {
    const char* command;
    int field;
    size_t anchor, caret;
  } cases[] = {
      {"StartOfField", 0, 0, 0},
      {"CharRight(2)", 0, 2, 2},
      {"CharRight(2, 1)", 0, 2, 4},
      {"WordRight(1, 1)", 0, 2, 7},
      {"CharLeft", 0, 6, 6},
      {"WordLeft", 0, 4, 4},
      {"EndOfLine(1)", 0, 4, 7},
      {"StartOfLine", 0, 0, 0},
      {"EndOfField", 0, 7, 7},
      // Past the end of a field the next press goes on in the next one:
      // through the empty Author into Year.
      {"CharRight(2)", 2, 0, 0},
      {"FieldDown", 3, 0, 0},
      {"FieldUp(3)", 0, 7, 7},
      {"LineDown", 1, 0, 0},
      {"LineUp", 0, 7, 7},
      {"EndOfRecord", 3, 0, 0},
      {"StartOfRecord", 0, 0, 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Run(c.command)) << c.command;
    EXPECT_EQ(record().current_field, c.field) << c.command;
    EXPECT_EQ(Editor(c.field).anchor(), c.anchor) << c.command;
    EXPECT_EQ(Editor(c.field).caret(), c.caret) << c.command;
  }
}

TEST_F(FieldEditCommandsTest, SelectDefaultsToShiftExceptForLineUp) {
  ThreeFields();
  ASSERT_TRUE(Run("StartOfField"));
  // Shift stays held to the end of the test. An explicit 0 overrides it in CharRight, and LineUp
  // ignores it though no flag is given.
  ui().set_shift_held(true);
  ASSERT_TRUE(Run("CharRight(3)"));
  EXPECT_EQ(Editor(0).SelectedText(), "abc");
  ASSERT_TRUE(Run("CharRight(1, 0)"));
  EXPECT_EQ(Editor(0).SelectedText(), "");
  ASSERT_TRUE(Run("FieldDown LineUp"));
  EXPECT_EQ(record().current_field, 0);
  EXPECT_EQ(Editor(0).SelectedText(), "");
}

TEST_F(FieldEditCommandsTest, ClipboardCommands) {
  ThreeFields();
  Editor(0).SetSelection(0, 4);
  ASSERT_TRUE(Run("EditCut"));
  EXPECT_EQ(clipboard().text(), "abc ");
  EXPECT_EQ(Editor(0).Text(), "def");
  ASSERT_TRUE(Run("EndOfField EditPaste"));
  EXPECT_EQ(Editor(0).Text(), "defabc ");
  ASSERT_TRUE(Run("EditSelectAll EditCopy"));
  EXPECT_EQ(clipboard().text(), "defabc ");
  // With the clipboard in use the paste leaves the text alone and shows one message.
  clipboard().set_in_use(true);
  ASSERT_TRUE(Run("EditPaste"));
  EXPECT_EQ(Editor(0).Text(), "defabc ");
  EXPECT_EQ(ui().message_ids(),
            std::vector<unsigned>{shell::kMsgClipboardInUse});
}

// A positive count deletes after the caret and a negative one before it. From caret 3,
// EditClear(2) removes " d"; EditClear(-2) then removes "bc", and the hard space goes in after
// "a".
TEST_F(FieldEditCommandsTest, ClearDeleteLineAndHardSpace) {
  ThreeFields();
  Editor(0).SetSelection(3, 3);
  ASSERT_TRUE(Run("EditClear(2)"));
  EXPECT_EQ(Editor(0).Text(), "abcef");
  ASSERT_TRUE(Run("EditClear(-2) HardSpace"));
  EXPECT_EQ(Editor(0).Text(),
            "a\xA0"
            "ef");
  ASSERT_TRUE(Run("FieldDown Insert(\"one\\r\\ntwo\") EditDeleteLine"));
  // Deleting the last line also takes the line end before it, so no empty line is left.
  EXPECT_EQ(Editor(1).Text(), "one");
}

// In a date field the short date replaces the text, even with argument 1. In an ordinary field the
// text goes in at the caret, long for 1 and short for 0, and the record number 1 follows directly.
TEST_F(FieldEditCommandsTest, InsertDateTimeAndRecordNumber) {
  ASSERT_TRUE(Run("RecordCreate(Stamp)"));
  // Created: a date field takes the short date in place of its text.
  int created = FindField(record(), FieldId("Created"), 1);
  ASSERT_GE(created, 0);
  record().current_field = created;
  Editor(created).LoadText("old");
  ASSERT_TRUE(Run("EditInsertDate(1)"));
  EXPECT_EQ(Editor(created).Text(), "7/15/94");
  int time = FindField(record(), FieldId("CreatedTime"), 1);
  record().current_field = time;
  ASSERT_TRUE(Run("EditInsertTime"));
  EXPECT_EQ(Editor(time).Text(), "10:30:05AM");
  int note = FindField(record(), FieldId("Creator"), 1);
  record().current_field = note;
  Editor(note).LoadText("x");
  Editor(note).SetSelection(1, 1);
  ASSERT_TRUE(Run("EditInsertDate(1) EditInsertDate(0) EditInsertRecNo"));
  EXPECT_EQ(Editor(note).Text(), "xFriday,July 15,19947/15/941");
}

TEST_F(FieldEditCommandsTest, InsertButtonOnlyInTheSourceView) {
  ThreeFields();
  Editor(0).SetSelection(0, 0);
  ASSERT_TRUE(Run("EditInsertButton"));
  EXPECT_EQ(Editor(0).Text(), "abc def");
  db().state_flags |= engine::kStateSourceView;
  ASSERT_TRUE(Run("EditInsertButton"));
  // The literal is split because a hex escape runs on through every hex digit: \x10 followed by
  // "abc" would be read as a single character.
  EXPECT_EQ(Editor(0).Text(),
            "\x11\x10"
            "abc def");
}

TEST_F(FieldEditCommandsTest, UndoReadsTheRecordAgain) {
  ThreeFields();
  // Undo goes back to the stored record, so the text must be saved before the change that is to be
  // undone.
  ASSERT_TRUE(Run("Save"));
  ASSERT_TRUE(Run("EndOfField Insert(\" ghi\")"));
  EXPECT_EQ(Editor(0).Text(), "abc def ghi");
  ASSERT_TRUE(Run("EditUndo"));
  EXPECT_EQ(FieldTexts()[0], "abc def");
  EXPECT_FALSE(RecordChanged(db()));
}

TEST_F(FieldEditCommandsTest, NothingChangesWhileTheDatabaseIsReadOnly) {
  ThreeFields();
  ASSERT_TRUE(Run("Save"));
  db().state_flags |= engine::kStateReadOnly;
  // "zz" shows up two failures: a paste would put it into the field, and a cut would replace it on
  // the clipboard.
  clipboard().SetText("zz");
  ASSERT_TRUE(
      Run("EditSelectAll EditCut EditPaste EditClear HardSpace "
          "EditDeleteLine EditInsertRecNo"));
  EXPECT_EQ(Editor(0).Text(), "abc def");
  EXPECT_EQ(clipboard().text(), "zz");
}

}  // namespace
}  // namespace lexora::records
