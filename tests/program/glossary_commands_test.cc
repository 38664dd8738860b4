/*
 * Runs the glossary commands on records in a real database. GetGlossary puts an entry's text at
 * the caret or in place of a word or selection, while EditGlossary and ModifyGlossary open the
 * dialog that changes the entries. SetUp gives the program a small glossary; the tests then make a
 * record, set the caret or selection, run a command and compare the shown fields, the messages and
 * the beeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/glossary.h"
#include "editor/glossary_dialog.h"
#include "program/record_edit_fixture.h"
#include "shell/message_numbers.h"
#include "shell/word_lists.h"

namespace lexora::program {
namespace {

using namespace std::string_literals;
using testing::Texts;

class GlossaryCommandsTest : public testing::RecordEditTest {
 protected:
  void SetUp() override {
    shell::WordList list;
    // Entries are a name, a space and the text, each closed by a NUL, with one more NUL ending the
    // block. The s suffix keeps these NULs; a plain literal would be cut after the addr entry. The
    // %me% in sig refers to the entry me.
    list.block = "addr 1 Main Street\0sig Yours, %me%\0me Jane\0\0"s;
    app.word_lists.glossary = list;
  }
  const std::string& Block() { return app.word_lists.glossary->block; }
};

TEST_F(GlossaryCommandsTest, GetGlossaryReplacesTheWordOrTheSelection) {
  struct Case {
    const char* name;
    std::string text;
    size_t anchor;
    size_t caret;
    std::string command;
    std::string expected;
  };
  // Equal anchor and caret mean no selection. In "xmey" the range 1 to 3 covers just "me", so the
  // x and y around it must stay.
  const Case kCases[] = {
      {"the word before the caret", "see addr", 8, 8, "GetGlossary()",
       "see 1 Main Street"},
      {"the word around the caret, case ignored", "see ADDR now", 5, 5,
       "GetGlossary()", "see 1 Main Street now"},
      {"references expand", "sig", 3, 3, "GetGlossary()", "Yours, Jane"},
      {"the selection", "xmey", 1, 3, "GetGlossary()", "xJaney"},
      {"a name given goes in at the caret", "to ", 3, 3, "GetGlossary(me)",
       "to Jane"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MakeRecords({{c.text}});
    // A failed ASSERT inside MakeRecords returns only from that helper, so the test has to stop
    // here before Editor reaches for a record that may not exist.
    if (HasFatalFailure()) return;
    Editor(0).SetSelection(c.anchor, c.caret);
    ASSERT_TRUE(Run(c.command));
    EXPECT_EQ(Fields(), Texts{c.expected});
    ASSERT_TRUE(Run("FileClose()"));
  }
}

TEST_F(GlossaryCommandsTest, AMissingEntryIsToldAndChangesNothing) {
  MakeRecords({{"see nothing"}});
  SetCaret(0, 6);
  ASSERT_TRUE(Run("GetGlossary()"));
  EXPECT_EQ(Fields(), Texts{"see nothing"});
  ASSERT_EQ(ui.message_boxes().size(), 1u);
  EXPECT_EQ(ui.message_boxes()[0].text,
            "The glossary entry 'nothing' does not exist.");
  // A word longer than a name is no entry, even when its start is one.
  ASSERT_TRUE(Run("FileClose()"));
  MakeRecords({{"addr" + std::string(40, 'x')}});
  SetCaret(0, 3);
  ASSERT_TRUE(Run("GetGlossary()"));
  EXPECT_EQ(Fields(), Texts{"addr" + std::string(40, 'x')});
  // The boxes add up over the whole test: one from the first lookup, one from this one. The lookup
  // between spaces below must leave the count at 2.
  EXPECT_EQ(ui.message_boxes().size(), 2u);
  // Between two spaces there is no name to look for.
  ASSERT_TRUE(Run("FileClose()"));
  MakeRecords({{"a  b"}});
  // The spaces are at offsets 1 and 2, so caret 2 touches neither a nor b.
  SetCaret(0, 2);
  size_t beeps = ui.beeps().size();
  ASSERT_TRUE(Run("GetGlossary()"));
  EXPECT_EQ(ui.beeps().size(), beeps + 1);
  EXPECT_EQ(ui.message_boxes().size(), 2u);
}

TEST_F(GlossaryCommandsTest, TheDialogDefinesAndInserts) {
  MakeRecords({{"Jim Smith, "}});
  // Offsets 0 to 9 take in "Jim Smith" and leave the comma and space, which must still follow the
  // inserted text.
  Editor(0).SetSelection(0, 9);
  ui.SetDialogHandler(
      editor::GlossaryDialog::kDialogId, [](platform::DialogModel& model) {
        auto& dialog = static_cast<editor::GlossaryDialog&>(model);
        EXPECT_EQ(dialog.selection(), "Jim Smith");
        dialog.SetName("jim");
        dialog.PressDefine();
        dialog.SetName("addr");
        dialog.PressInsert();
        return true;
      });
  ASSERT_TRUE(Run("EditGlossary()"));
  EXPECT_EQ(editor::GlossaryText(Block(), "jim"), "Jim Smith");
  EXPECT_EQ(Fields(), Texts{"1 Main Street, "});

  // Cancel keeps the glossary as it was; ModifyGlossary is the same dialog.
  ui.SetDialogHandler(
      editor::GlossaryDialog::kDialogId, [](platform::DialogModel& model) {
        static_cast<editor::GlossaryDialog&>(model).PressDelete();
        return false;
      });
  ASSERT_TRUE(Run("ModifyGlossary()"));
  EXPECT_EQ(editor::GlossaryText(Block(), "addr"), "1 Main Street");
}

TEST_F(GlossaryCommandsTest, NothingInARecordThatCannotChange) {
  MakeRecords({{"addr"}});
  SetCaret(0, 4);
  // Set only after MakeRecords, which has to write the record first. The command still returns
  // true; it just changes nothing.
  Db().state_flags |= engine::kStateReadOnly;
  ASSERT_TRUE(Run("GetGlossary()"));
  EXPECT_EQ(Fields(), Texts{"addr"});
}

}  // namespace
}  // namespace lexora::program
