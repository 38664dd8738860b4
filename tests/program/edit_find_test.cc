/*
 * Runs find and replace commands as text against freshly made records, then compares fields,
 * selection, hit list and beeps. A Selected value holds the field, the start and the end, counted
 * from 0 with the end just past the match, so "cat" in "a cat" is {0, 2, 5}. The numeric argument
 * picks where a search starts and how far it reaches. The options and the last search stay in the
 * app, which is what the repeat commands work from, so the order of commands within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/find_dialog.h"
#include "editor/find_text.h"
#include "engine/database_state.h"
#include "program/record_edit_fixture.h"
#include "shell/message_numbers.h"

namespace lexora::program {
namespace {

using EditFindTest = testing::RecordEditTest;
using testing::Selected;
using testing::Texts;

// One record, the caret's place before the command, and the selection expected after it.
// caret_field indexes fields, and caret is an offset within that field's text.
struct FindCase {
  const char* name;
  Texts fields;
  int caret_field;
  size_t caret;
  std::string command;
  std::optional<Selected> expected;  // none: a beep
};

TEST_F(EditFindTest, FindSelectsTheMatchFromWhereTheFlagsSay) {
  // With the caret at 3 in "a cat", the match at 2 already lies behind it, so the search goes on
  // to the next field and selects {1, 0, 3}. A space in the search text also matches a line end,
  // which takes two characters: "black\r\ncat" is selected from 0 to 10. The tab case needs four
  // backslashes because C++ and the command text each read escapes before the search does.
  const FindCase kCases[] = {
      {"from the caret",
       {"a cat", "cat"},
       0,
       0,
       "EditFind(cat, 0)",
       Selected{0, 2, 5}},
      {"from the caret on to a later field",
       {"a cat", "cat"},
       0,
       3,
       "EditFind(cat, 0)",
       Selected{1, 0, 3}},
      {"from the start of the record",
       {"a cat", "cat"},
       1,
       3,
       "EditFind(cat, 2)",
       Selected{0, 2, 5}},
      {"from the start of the field",
       {"a cat", "cat cat"},
       1,
       2,
       "EditFind(cat, 0x200)",
       Selected{1, 0, 3}},
      {"the current field only",
       {"a dog", "cat"},
       0,
       0,
       "EditFind(cat, 4)",
       std::nullopt},
      {"the record ends the range",
       {"a dog", "dog"},
       0,
       0,
       "EditFind(cat, 0)",
       std::nullopt},
      {"two words across a line end",
       {"black\r\ncat"},
       0,
       0,
       "EditFind(\"black cat\", 0)",
       Selected{0, 0, 10}},
      {"escapes are read",
       {"a\tb"},
       0,
       0,
       "EditFind(\"a\\\\tb\", 0)",
       Selected{0, 0, 3}},
      {"whole words",
       {"concatenate", "cat"},
       0,
       0,
       "EditFind(cat, 0x10)",
       Selected{1, 0, 3}},
  };
  for (const FindCase& c : kCases) {
    SCOPED_TRACE(c.name);
    MakeRecords({c.fields});
    // A fatal failure inside a helper only leaves the helper, so the loop must check for it before
    // using records that may not exist.
    if (HasFatalFailure()) return;
    SetCaret(c.caret_field, c.caret);
    // Beeps add up over the cases, so each case compares with the count it started from.
    size_t beeps = ui.beeps().size();
    ASSERT_TRUE(Run(c.command));
    if (c.expected) {
      EXPECT_EQ(Selection(), *c.expected);
      EXPECT_EQ(ui.beeps().size(), beeps);
    } else {
      // A search without a match still counts as a command that ran; the single extra beep is the
      // only sign.
      EXPECT_EQ(ui.beeps().size(), beeps + 1);
    }
    ASSERT_TRUE(Run("FileClose()"));
  }
}

TEST_F(EditFindTest, FindKeepsItsOptionsAndRepeats) {
  MakeRecords({{"cat and cat", "a cat"}});
  // 0x12 joins 0x10, whole words, with 2, the start of the record. The setting keeps both for the
  // later commands.
  ASSERT_TRUE(Run("EditFind(cat, 0x12)"));
  EXPECT_EQ(app.settings.edit_find_flags & 0xFFFF, 0x12u);
  EXPECT_EQ(Selection(), (Selected{0, 0, 3}));
  // The repeat goes on from the caret, not from the start again.
  ASSERT_TRUE(Run("EditRepeatFind()"));
  // The first match left the caret at 3, so the next one in "cat and cat" starts at 8. Starting
  // from the record again would have found 0.
  EXPECT_EQ(Selection(), (Selected{0, 8, 11}));
  ASSERT_TRUE(Run("EditRepeatFind()"));
  EXPECT_EQ(Selection(), (Selected{1, 2, 5}));
  // Without flags the setting's are used.
  ASSERT_TRUE(Run("EditFind(and)"));
  // The caret stands in the second field by now. The match in the first shows that the stored
  // start of the record was used.
  EXPECT_EQ(Selection(), (Selected{0, 4, 7}));
}

TEST_F(EditFindTest, WithoutATextTheDialogAsks) {
  MakeRecords({{"one two", "two"}});
  // Offset 5 lies inside "two", which covers 4 to 7, so that word fills the dialog.
  SetCaret(0, 5);
  app.settings.edit_find_flags = editor::kFindMatchCase;
  std::string prefilled;
  ui.SetDialogHandler(editor::FindDialog::kFindDialogId,
                      [&](platform::DialogModel& model) {
                        auto& dialog = static_cast<editor::FindDialog&>(model);
                        prefilled = dialog.text();
                        dialog.SetText("");
                        EXPECT_FALSE(dialog.ok_enabled());
                        dialog.SetText("two");
                        // From the caret at 5 the first field's "two" would be passed over.
                        // Starting at the record finds it at 4.
                        dialog.SetStart(editor::FindStart::kRecordStart);
                        return true;
                      });
  ASSERT_TRUE(Run("EditFind(\"\")"));
  EXPECT_EQ(prefilled, "two");  // the word at the caret
  EXPECT_EQ(Selection(), (Selected{0, 4, 7}));
  EXPECT_EQ(app.last_find.text, "two");
  // The dialog starts from the setting and leaves its options there.
  EXPECT_EQ(app.settings.edit_find_flags,
            editor::kFindMatchCase | editor::kFindFromRecordStart);

  // Cancel finds nothing and keeps what was there.
  ui.SetDialogHandler(editor::FindDialog::kFindDialogId,
                      [](platform::DialogModel&) { return false; });
  // With the dialog cancelled the command still succeeds, and the fields are unchanged.
  ASSERT_TRUE(Run("EditFind()"));
  EXPECT_EQ(Fields(), (Texts{"one two", "two"}));
}

TEST_F(EditFindTest, ReplaceInTheRecordAndItsRanges) {
  struct Case {
    const char* name;
    std::string command;
    Texts expected;
  };
  // The caret is at 1, inside the first "cat", so replacing from there leaves that one and changes
  // the next: "cat dog". 0x204 joins the start of the field with the current field only. Replacing
  // cat by catcat ends only because the search resumes after the inserted text. Deleting "cat "
  // removes one of the two in the first field, as the second has no space after it.
  const Case kCases[] = {
      {"every match to the end of the record",
       "EditReplace(cat, dog, 2)",
       {"dog dog", "a dog"}},
      {"from the caret", "EditReplace(cat, dog, 0)", {"cat dog", "a dog"}},
      {"the current field only",
       "EditReplace(cat, dog, 0x204)",
       {"dog dog", "a cat"}},
      {"a longer replacement moves on past itself",
       "EditReplace(cat, catcat, 2)",
       {"catcat catcat", "a catcat"}},
      {"an empty replacement deletes",
       "EditReplace(\"cat \", \"\", 2)",
       {"cat", "a cat"}},
      {"match case", "EditReplace(Cat, dog, 3)", {"cat cat", "a cat"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MakeRecords({{"cat cat", "a cat"}});
    if (HasFatalFailure()) return;
    SetCaret(0, 1);
    ASSERT_TRUE(Run(c.command));
    EXPECT_EQ(Fields(), c.expected);
    ASSERT_TRUE(Run("FileClose()"));
  }
}

TEST_F(EditFindTest, AReplacementPastTheLimitIsNotMade) {
  MakeRecords({{"cat cat", "cat"}});
  // "cat cat" has 7 characters and each replacement adds 2. The first gives 9, just at the limit,
  // and the second would give 11. The limit belongs to the first field's editor, so the other
  // field is still replaced.
  Editor(0).SetLengthLimit(9);
  ASSERT_TRUE(Run("EditReplace(cat, mouse, 2)"));
  // One replacement fits the first field, the second would pass its limit.
  EXPECT_EQ(Fields(), (Texts{"mouse cat", "mouse"}));
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{shell::kMsgReplaceTooLong});
  EXPECT_NE(ui.message_boxes().back().text.find("1 replacement"),
            std::string::npos);
}

TEST_F(EditFindTest, ReplaceLeavesARecordThatCannotChangeAlone) {
  MakeRecords({{"cat"}});
  Db().state_flags |= engine::kStateReadOnly;
  // The handler fails the test if it is called. The second command below has no arguments and
  // would need the dialog, so the check for a fixed record has to come before it.
  ui.SetDialogHandler(editor::FindDialog::kReplaceDialogId,
                      [](platform::DialogModel&) {
                        ADD_FAILURE() << "no dialog for a record that "
                                         "cannot change";
                        return false;
                      });
  ASSERT_TRUE(Run("EditReplace(cat, dog, 2) EditReplace()"));
  EXPECT_EQ(Fields(), Texts{"cat"});
}

TEST_F(EditFindTest, ReplaceThroughTheHitListSavesEachRecordAndItsIndex) {
  MakeRecords({{"a cat"}, {"a dog"}, {"cat and cat"}, {"one cat"}});
  // Found leaves its result as the hit list, numbered by record from 0. Next() then moves to
  // position 1, which is record 2, and the replacing runs on to position 2, record 3.
  ASSERT_EQ(Found("cat"), (std::vector<uint32_t>{0, 2, 3}));
  // From the second record of the hit list on: the first keeps its cat.
  ASSERT_TRUE(Run("Next() EditReplace(cat, tiger, 0x102)"));
  EXPECT_EQ(Fields(), Texts{"one tiger"});
  EXPECT_EQ(Db().hit_list.position, 2u);
  EXPECT_EQ(Found("tiger"), (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(Found("cat"), std::vector<uint32_t>{0});
  // ViewGoto counts from 1, so 3 shows record 2, whose two matches were both replaced and saved
  // before the move to the next record.
  ASSERT_TRUE(Run("FindAllRecords() ViewGoto(3)"));
  EXPECT_EQ(Fields(), Texts{"tiger and tiger"});
}

TEST_F(EditFindTest, FindThroughTheHitListStopsAtTheFirstMatch) {
  MakeRecords({{"a"}, {"b"}, {"c cat"}, {"d cat"}});
  // 0x102 searches on through the hit list from the start of each record. Records 0 and 1 have no
  // match, so it stops at 2 and never reaches "d cat".
  ASSERT_TRUE(Run("EditFind(cat, 0x102)"));
  EXPECT_EQ(Db().hit_list.position, 2u);
  EXPECT_EQ(Selection(), (Selected{0, 2, 5}));
}

TEST_F(EditFindTest, AKeyPressedStopsAtTheEndOfARecord) {
  MakeRecords({{"cat"}, {"cat"}, {"cat"}});
  // The key is pending from the very start, yet the first record is still finished and saved.
  // Stopping happens between records, so none is left half replaced.
  ui.set_escape_pending(true);
  ASSERT_TRUE(Run("EditReplace(cat, dog, 0x102)"));
  EXPECT_EQ(Db().hit_list.position, 0u);
  EXPECT_EQ(Fields(), Texts{"dog"});
  ui.set_escape_pending(false);
  EXPECT_EQ(Found("cat"), (std::vector<uint32_t>{1, 2}));
}

TEST_F(EditFindTest, StopInTheProgressDialogEndsAfterARecord) {
  MakeRecords({{"cat"}, {"cat"}, {"cat"}, {"cat"}});
  // Stop is pressed while the second record is done.
  ui.set_pump_callback([&] {
    if (Db().hit_list.position == 1) app.progress.stop = true;
  });
  ASSERT_TRUE(Run("EditReplace(cat, dog, 0x102)"));
  // Removed before the next search, since the hit list still stands at position 1 and any pumping
  // would set stop again.
  ui.set_pump_callback(nullptr);
  EXPECT_EQ(Db().hit_list.position, 1u);
  EXPECT_EQ(app.progress.dialog, nullptr);
  EXPECT_EQ(Found("cat"), (std::vector<uint32_t>{2, 3}));
}

TEST_F(EditFindTest, RepeatOfAReplaceReplacesAgain) {
  MakeRecords({{"cat", "cat"}});
  ASSERT_TRUE(Run("EditReplace(cat, dog, 4)"));
  EXPECT_EQ(Fields(), (Texts{"dog", "cat"}));
  EXPECT_TRUE(app.settings.edit_find_flags & editor::kFindLastWasReplace);
  // The replace was limited to the current field, so the caret moves to the second one to give the
  // repeat something to change.
  SetCaret(1, 0);
  ASSERT_TRUE(Run("EditRepeatFind()"));
  EXPECT_EQ(Fields(), (Texts{"dog", "dog"}));
}

TEST_F(EditFindTest, RepeatOfAReplaceFindsInARecordThatCannotChange) {
  MakeRecords({{"cat cat"}});
  ASSERT_TRUE(Run("EditReplace(cat, dog, 4)"));
  ASSERT_TRUE(Run("EditFind(dog, 0x204)"));
  // Sets up a pending replace of dog by cow after an ordinary find. The record can no longer
  // change, so the repeat must select the first "dog" and write nothing.
  app.settings.edit_find_flags |= editor::kFindLastWasReplace;
  app.last_find.replacement = "cow";
  Db().state_flags |= engine::kStateReadOnly;
  SetCaret(0, 0);
  ASSERT_TRUE(Run("EditRepeatFind()"));
  EXPECT_EQ(Fields(), Texts{"dog dog"});
  EXPECT_EQ(Selection(), (Selected{0, 0, 3}));
}

TEST_F(EditFindTest, NextHitSelectsTheWordsTheSearchFound) {
  MakeRecords({{"the black cat", "a Cat and a dog"}});
  ASSERT_TRUE(Run("Find(cat) ViewGoto(1)"));
  SetCaret(0, 0);
  ASSERT_TRUE(Run("EditFindNextHit()"));
  // The words come from the search that made the hit list, not from the last EditFind. Case is
  // ignored, so "Cat" in the second field is the next hit; after it there is a beep and the
  // selection stays.
  EXPECT_EQ(Selection(), (Selected{0, 10, 13}));
  ASSERT_TRUE(Run("EditFindNextHit()"));
  EXPECT_EQ(Selection(), (Selected{1, 2, 5}));
  size_t beeps = ui.beeps().size();
  ASSERT_TRUE(Run("EditFindNextHit()"));
  EXPECT_EQ(ui.beeps().size(), beeps + 1);
  EXPECT_EQ(Selection(), (Selected{1, 2, 5}));
}

TEST_F(EditFindTest, ShownRecordsCanPutTheCaretOnTheFirstHit) {
  MakeRecords({{"no match here"}, {"a dog", "the cat sat"}});
  app.settings.search_flags |= 0x0008;
  ASSERT_TRUE(Run("Find(cat)"));
  EXPECT_EQ(Selection(), (Selected{1, 4, 7}));
  app.settings.search_flags &= ~0x0008u;
  // Without the option, the field the caret was in last, at its start.
  ASSERT_TRUE(Run("Find(cat)"));
  // The caret was last in the second field through the earlier hit, so it returns there, but at
  // offset 0 with nothing selected.
  EXPECT_EQ(Selection(), (Selected{1, 0, 0}));
}

}  // namespace
}  // namespace lexora::program
