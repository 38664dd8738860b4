/*
 * Runs the commands that change, count, copy or insert text in a record's fields and compares the
 * stored text afterwards. Plain records come from MakeRecords, and typed ones from MakeTypedRecord
 * with the fields the fixture defines. Most commands work on the field and offset that SetCaret or
 * SetSelection chose, so the caret must be placed after the record is made and before the command
 * runs. Commands that open a dialog are answered by a handler, which has to be installed first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/choose_command.h"
#include "commands/file_dialog.h"
#include "program/record_edit_fixture.h"
#include "records/type_word.h"
#include "shell/message_numbers.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::program {
namespace {

using testing::Selected;
using testing::Texts;

class EditTextCommandsTest : public testing::RecordEditTest {
 protected:
  // Defined in the constructor, before any test body runs, because MakeTypedRecord refers to these
  // fields by name.
  EditTextCommandsTest() {
    DefineField("Amount", records::kTypeNumber);
    DefineField("Price", records::kTypeCurrency);
    DefineField("Count", records::kTypeInteger);
    DefineField("Day", records::kTypeDate);
    DefineField("Picture", records::kTypeGraphic);
    DefineField("Note", records::kTypeLineOfText);
  }
};

TEST_F(EditTextCommandsTest, ChangeCaseGoesRoundAndKeepsTheSelection) {
  MakeRecords({{"say hello world"}});
  // Covers "hello world", offsets 4 to 15. The selection must survive each change, or the next
  // round would have nothing to work on.
  Editor(0).SetSelection(4, 15);
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Run("EditChangeCase()"));
    seen.push_back(Fields()[0]);
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"say HELLO WORLD", "say Hello World",
                                      "say hello world"}));
  EXPECT_EQ(Selection(), (Selected{0, 4, 15}));
  // Nothing selected, nothing changes.
  SetCaret(0, 5);
  ASSERT_TRUE(Run("EditChangeCase()"));
  EXPECT_EQ(Fields(), Texts{"say hello world"});
}

TEST_F(EditTextCommandsTest, IncrementInTextFields) {
  struct Case {
    std::string text;
    size_t caret;
    std::string command;
    std::string expected;
  };
  // A caret at the end of a word still counts as on it, as with 7 in "page 41". Days and months
  // wrap round: March is month 3, and 3 + 10 = 13 comes out as January. Words that are no number,
  // day or month stay as they are.
  const Case kCases[] = {
      {"page 41", 7, "EditIncrement()", "page 42"},
      {"on Sunday we", 5, "EditIncrement(-1)", "on Saturday we"},
      {"Dec", 0, "EditIncrement(1)", "Jan"},
      {"in March", 8, "EditIncrement(10)", "in January"},
      {"plain words", 2, "EditIncrement()", "plain words"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    MakeRecords({{c.text}});
    if (HasFatalFailure()) return;
    SetCaret(0, c.caret);
    ASSERT_TRUE(Run(c.command));
    EXPECT_EQ(Fields(), Texts{c.expected});
    ASSERT_TRUE(Run("FileClose()"));
  }
}

TEST_F(EditTextCommandsTest, IncrementTypedValuesInTheirFormats) {
  MakeTypedRecord({{"Amount", "2.50"},
                   {"Price", "$10.00"},
                   {"Count", "7"},
                   {"Day", "12/31/26"}});
  ASSERT_EQ(Fields().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SetCaret(i, 0);
    // Without an argument the step is 1: a dollar, a whole number or a day, which takes 12/31/26
    // to 1/1/27. Only the plain number gets 0.75, giving 3.25.
    ASSERT_TRUE(Run(i == 0 ? "EditIncrement(0.75)" : "EditIncrement()"));
  }
  EXPECT_EQ(Fields(), (Texts{"3.25", "$11.00", "8", "1/1/27"}));
  SetCaret(1, 0);
  ASSERT_TRUE(Run("EditIncrement(-20)"));
  // 11 - 20 is -9, and a negative amount is written in brackets.
  EXPECT_EQ(Fields()[1], "($9.00)");
  // A value longer than is read would lose its end: it stays.
  ASSERT_TRUE(Run("FileClose()"));
  MakeTypedRecord({{"Amount", "1"}});
  Editor(0).LoadText("2.50" + std::string(70, '0'));
  ASSERT_TRUE(Run("EditIncrement()"));
  EXPECT_EQ(Fields(), Texts{"2.50" + std::string(70, '0')});
}

TEST_F(EditTextCommandsTest, WordCountOfTheFieldOrTheRecord) {
  MakeRecords({{"one two\r\nthree", "four"}});
  ASSERT_TRUE(Run("WordCount() WordCount(1)"));
  ASSERT_EQ(ui.message_boxes().size(), 2u);
  // A line end counts as two characters: 7 + 2 + 5 = 14. The record adds the second field's 4
  // characters, 1 word and 1 line, and counts nothing for the break between fields.
  EXPECT_EQ(ui.message_boxes()[0].text,
            "The current field contains:\n\n\t14\tcharacter(s)\n\t3\tword(s)"
            "\n\t2\tline(s)");
  EXPECT_EQ(ui.message_boxes()[1].text,
            "The current record contains:\n\n\t18\tcharacter(s)\n\t4\tword(s)"
            "\n\t3\tline(s)\n\t2\tfield(s)");
}

TEST_F(EditTextCommandsTest, CopyRecordPutsEveryFieldOnTheClipboard) {
  MakeRecords({{"one", "two\r\nlines", ""}});
  ASSERT_TRUE(Run("EditCopyRecord()"));
  std::string text;
  ASSERT_EQ(app.platform.clipboard->GetText(&text),
            platform::ClipboardStatus::kOk);
  // Each field is followed by a line end, even the empty last one, which is why the text ends with
  // two.
  EXPECT_EQ(text, "one\r\ntwo\r\nlines\r\n\r\n");
}

TEST_F(EditTextCommandsTest, ReformBreaksTheParagraphToTheViewsWidth) {
  MakeRecords(
      {{"one two three four five six seven eight nine ten eleven "
        "twelve\r\n\r\nnext"}});
  // Leaves a width of 200 beside the field bar, too narrow for the twelve words, so the paragraph
  // has to be broken.
  app.frame.Find(Db().window)
      ->viewport()
      .SetSize({Db().header.field_bar_width + 200, 300});
  ASSERT_TRUE(Run("EditReform()"));
  std::string text = Fields()[0];
  // Broken into several lines, each word kept whole, the next paragraph
  // left as it was, the caret at the paragraph's end.
  EXPECT_LT(text.find("\r\n"), text.rfind("\r\n\r\nnext"));
  EXPECT_EQ(text.substr(text.size() - 8), "\r\n\r\nnext");
  EXPECT_EQ(Editor(0).caret(), text.size() - 8);
  std::string joined = text;
  // Undoes the breaks by turning each line end into one space; the loop ends because every pass
  // removes one. A split word or a space kept beside a break would show up in the comparison. The
  // two spaces before "next" are the blank line's two line ends.
  for (size_t at; (at = joined.find("\r\n")) != std::string::npos;) {
    joined.replace(at, 2, " ");
  }
  EXPECT_EQ(joined,
            "one two three four five six seven eight nine ten eleven "
            "twelve  next");
}

TEST_F(EditTextCommandsTest, ReformLeavesSingleLineFieldsAlone) {
  MakeTypedRecord({{"Note", "a   b"}});
  ASSERT_TRUE(Run("EditReform()"));
  EXPECT_EQ(Fields(), Texts{"a   b"});
}

TEST_F(EditTextCommandsTest, InsertHandsOnToTheCommandThatSuitsTheField) {
  MakeTypedRecord({{"Picture", "old.bmp"}, {"Amount", "1"}});
  ui.SetDialogHandler(
      shell::kTextChooseGraphicTitle, [](platform::DialogModel& model) {
        auto& dialog = static_cast<commands::FileDialogModel&>(model);
        EXPECT_EQ(dialog.title, "Choose Graphic");
        // Searching backwards from position 0 can only match at the very start, so this checks how
        // the filter begins.
        EXPECT_EQ(dialog.filter.rfind("All Graphics|", 0), 0u);
        dialog.path = "/pictures/Cat.BMP";
        return true;
      });
  ASSERT_TRUE(Run("EditInsert()"));
  // The whole text of a graphic field, the name's case kept.
  EXPECT_EQ(Db().current_record.fields[0].StoredText(), "/pictures/Cat.BMP");
  EXPECT_EQ(Db().state_flags & engine::kStateSourceView, 0);
  size_t beeps = ui.beeps().size();
  SetCaret(1, 0);
  // A number field has no insert command of its own, so there is only a beep.
  ASSERT_TRUE(Run("EditInsert()"));
  EXPECT_EQ(ui.beeps().size(), beeps + 1);
}

TEST_F(EditTextCommandsTest, InsertGraphicTakesItsArgumentAtTheCaret) {
  MakeRecords({{"see "}});
  SetCaret(0, 4);
  ASSERT_TRUE(Run("EditInsertGraphic(\"Maps/North.png\")"));
  EXPECT_EQ(Fields(), Texts{"see Maps/North.png"});
}

TEST_F(EditTextCommandsTest, InsertCommandOnlyInTheSourceView) {
  MakeRecords({{"x"}});
  int chosen = 0;
  ui.SetDialogHandler(
      commands::ChooseCommandModel::kDialog, [&](platform::DialogModel& model) {
        auto& dialog = static_cast<commands::ChooseCommandModel&>(model);
        ++chosen;
        dialog.Select(0);
        return true;
      });
  ASSERT_TRUE(Run("EditInsertCommand()"));
  EXPECT_EQ(chosen, 0);
  ASSERT_TRUE(Run("ViewMode(1)"));
  SetCaret(0, 1);
  ASSERT_TRUE(Run("EditInsertCommand()"));
  EXPECT_EQ(chosen, 1);
  std::string text = Fields()[0];
  EXPECT_EQ(text.substr(text.size() - 2), "()");

  // EditInsert hands on to it with the caret inside a button only.
  ASSERT_TRUE(Run("FileClose()"));
  // The button runs from \x11 at offset 2 to \x10 at offset 6. Of the carets tried below, 3 and 6
  // lie between those two marks; 0, 2 and 7 lie outside, giving two dialogs in all.
  MakeRecords({{"a \x11Go\x7F\x10 b"}});
  ASSERT_TRUE(Run("ViewMode(1)"));
  int asked = 0;
  ui.SetDialogHandler(commands::ChooseCommandModel::kDialog,
                      [&](platform::DialogModel&) {
                        ++asked;
                        // Cancelling leaves the text unchanged, so the offsets stay right for the
                        // carets still to come.
                        return false;
                      });
  for (size_t caret : {0u, 2u, 3u, 6u, 7u}) {
    SetCaret(0, caret);
    ASSERT_TRUE(Run("EditInsert()"));
  }
  EXPECT_EQ(asked, 2);  // after the button's start, up to its end
}

}  // namespace
}  // namespace lexora::program
