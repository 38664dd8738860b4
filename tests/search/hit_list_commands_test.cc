/*
 * Drives the hit-list commands through command text and checks what they leave behind: the list,
 * the position in it, its flags, marks and hit terms, the stacked copies and the messages shown.
 * SetList puts a known list in place, Run executes one or more commands, and a counting hook tells
 * how often a record was shown. List entries are record numbers, while positions are indexes into
 * the list that start at 0. The show counter keeps growing from command to command, so a test that
 * compares it must count from its start or set it back to 0.
 */
#include "search/hit_list_commands.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "search/hit_list_file_dialog.h"
#include "search/hit_list_fixture.h"
#include "search/hit_list_marks.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"

namespace lexora::search {
namespace {

using Records = std::vector<uint32_t>;

// Lives outside the fixture because CountShow is a plain function with no object to count in.
// Tests run in one process share it, so SetUp sets it back to 0.
int shows = 0;
bool CountShow(shell::AppState&, engine::DatabaseState&) {
  ++shows;
  return true;
}
bool RefuseToLeave(shell::AppState&, engine::DatabaseState&) { return false; }

class HitListCommandsTest : public HitListTest {
 protected:
  // This override replaces the one in HitListTest, so the base version has to be called here or
  // its setup would not run.
  void SetUp() override {
    HitListTest::SetUp();
    shows = 0;
    app_.show_record = CountShow;
  }
};

// The list has five entries, so positions run from 0 to 4, and `from` and `to` are positions, not
// records. A nonzero argument jumps to the end in the command's direction: Prev(5) goes from 3 to
// 0, not five steps back. An argument of 0 is a plain step, as Next(0) from 1 to 2 shows.
TEST_F(HitListCommandsTest, NextAndPrevStopAtTheEndsOrWrap) {
  struct Case {
    const char* command;
    uint32_t from;
    bool wrap;
    uint32_t to;
    std::vector<unsigned> messages;
  } cases[] = {
      {"Next()", 1, false, 2, {}},
      {"Next()", 4, false, 4, {449}},
      {"Next()", 4, true, 0, {}},
      {"Prev()", 3, false, 2, {}},
      {"Prev()", 0, false, 0, {448}},
      {"ViewPrevious()", 0, true, 4, {}},
      {"Next(1)", 1, false, 4, {}},
      {"Next(0)", 1, false, 2, {}},
      {"Prev(5)", 3, false, 0, {}},
      // At an end without wrap the message comes even for the jump.
      {"Next(1)", 4, false, 4, {449}},
  };
  for (const Case& c : cases) {
    SetList({10 % kRecords, 2, 4, 6, 8}, c.from);
    SetViewFlag(kViewWrapAtEitherEnd, c.wrap);
    shows = 0;
    ASSERT_TRUE(Run(c.command));
    EXPECT_EQ(hits().position, c.to) << c.command << " from " << c.from;
    EXPECT_EQ(TakeMessages(), c.messages) << c.command << " from " << c.from;
    // A move shows the record once. A move refused at an end gives its message and shows nothing.
    EXPECT_EQ(shows, c.messages.empty() ? 1 : 0) << c.command;
  }
}

// With Shift held, Next() goes from 1 to the last position, 2, and Prev() from there to 0. Next(0)
// then takes a single step to 1 although Shift is still down.
TEST_F(HitListCommandsTest, ShiftGoesToAnEndAndShortListsDoNothing) {
  SetList({1, 2, 3}, 1);
  ui().set_shift_held(true);
  Run("Next()");
  EXPECT_EQ(hits().position, 2u);
  Run("Prev()");
  EXPECT_EQ(hits().position, 0u);
  // An argument wins over Shift.
  Run("Next(0)");
  EXPECT_EQ(hits().position, 1u);
  ui().set_shift_held(false);

  SetList({5});
  Run("Next() Prev()");
  EXPECT_EQ(hits().position, 0u);
  EXPECT_TRUE(TakeMessages().empty());
  // The three moves in the longer list account for all 3 shows. On a list of one record Next() and
  // Prev() neither show it again nor give the message for an end.
  EXPECT_EQ(shows, 3);
}

// RefuseToLeave returns false, and then the step, the jump and the new search leave list and
// position as they were. RecordDrop() does not depend on that answer: it takes out record 2, the
// one at position 1.
TEST_F(HitListCommandsTest, ARecordThatCannotBeLeftStopsTheMoveButNotADrop) {
  app_.leave_record = RefuseToLeave;
  SetList({1, 2, 3}, 1);
  Run("Next() ViewGoto(3) FindAllRecords()");
  EXPECT_EQ(hits().list, (Records{1, 2, 3}));
  EXPECT_EQ(hits().position, 1u);
  EXPECT_EQ(shows, 0);
  Run("RecordDrop()");
  EXPECT_EQ(hits().list, (Records{1, 3}));
}

TEST_F(HitListCommandsTest, WithoutAShowHookTheRecordIsLoaded) {
  app_.show_record = nullptr;
  SetList({3, 5});
  Run("Next()");
  // The step lands on record 5, and byte 8 of the buffer tells which record was read: 'a' + 5.
  EXPECT_EQ(app_.record_buffer.data()[8], 'a' + 5);
}

// Each of the four commands stacks the state it found before changing it, at positions 0, 1, 2 and
// 4. The pops return them newest first and stack nothing themselves, or the loop would not get
// back to position 0. The first pop already brings back record 5, which the drop had removed.
TEST_F(HitListCommandsTest, StackingAutomaticallyEveryMovePushes) {
  SetViewFlag(kViewStackAutomatically, true);
  SetList({1, 2, 3, 4, 5});
  Run("Next() Next() ViewGoto(5) RecordDrop()");
  EXPECT_EQ(hits().list, (Records{1, 2, 3, 4}));
  EXPECT_EQ(StackedCount(app_, hits()), 4);
  std::vector<uint32_t> positions;
  for (int i = 0; i < 4; ++i) {
    Run("HitListPop()");
    positions.push_back(hits().position);
  }
  EXPECT_EQ(positions, (Records{4, 2, 1, 0}));
  EXPECT_EQ(hits().list, (Records{1, 2, 3, 4, 5}));
}

// Dropping the last entry of three moves the position from 2 to 1, as 2 would now lie past the
// end. Dropping the only record also clears the Sort flag and the hit terms, which would otherwise
// describe a list that is gone.
TEST_F(HitListCommandsTest, DropKeepsThePositionInsideTheList) {
  SetList({1, 2, 3}, 2);
  Run("Drop()");
  EXPECT_EQ(hits().list, (Records{1, 2}));
  EXPECT_EQ(hits().position, 1u);
  SetList({7}, 0, engine::kHitListSorted);
  ASSERT_TRUE(hits().hit_terms.Add(app_, "cat"));
  Run("RecordDrop()");
  EXPECT_TRUE(hits().empty());
  EXPECT_EQ(hits().flags, 0);
  EXPECT_EQ(hits().hit_terms.key_count(), 0u);
  shows = 0;
  // On an empty list there is no current record, so the drops show nothing and RecordMark() adds
  // no mark.
  Run("RecordDrop() RecordDropMarked() RecordDropUnmarked() RecordMark()");
  EXPECT_EQ(shows, 0);
  EXPECT_TRUE(hits().marked.empty());
}

// The current record is 6, at position 1. Without an argument its mark is toggled; 1 sets it and 0
// removes it whatever it was before. Setting it twice leaves one entry in `marked`, not two.
TEST_F(HitListCommandsTest, MarksToggleOrFollowTheArgument) {
  SetList({4, 6}, 1);
  Run("RecordMark()");
  EXPECT_EQ(hits().marked, (Records{6}));
  Run("RecordMark()");
  EXPECT_TRUE(hits().marked.empty());
  Run("RecordMark(1) RecordMark(1)");
  EXPECT_EQ(hits().marked, (Records{6}));
  Run("RecordMark(0)");
  EXPECT_TRUE(hits().marked.empty());
}

// Position 3 is record 1. Once 9 and 5 are dropped the same record is at position 1, so the
// position follows the record and not the index. The remaining entries keep their order, and the
// marks outlive the drop, even for records no longer in the list.
TEST_F(HitListCommandsTest, DroppingMarkedOrUnmarkedKeepsMarksAndOrder) {
  SetList({9, 3, 5, 1}, 3, engine::kHitListSorted);
  MarkRecord(hits(), 3);
  MarkRecord(hits(), 1);
  MarkRecord(hits(), 11);  // not in the list
  // A copy of the whole state, so that the second drop starts from the same list, position and
  // marks as the first.
  engine::HitListState saved = hits();
  Run("RecordDropUnmarked()");
  EXPECT_EQ(hits().list, (Records{3, 1}));
  EXPECT_EQ(hits().position, 1u);
  db_.hit_list = saved;
  Run("RecordDropMarked()");
  EXPECT_EQ(hits().list, (Records{9, 5}));
  EXPECT_EQ(hits().marked, (Records{1, 3, 11}));
}

// The argument counts from 1, so ViewGoto(3) gives position 2. With three entries, 0, 4, -1 and a
// word are outside the range and leave the position at 1, with no clamping to the nearest end.
TEST_F(HitListCommandsTest, ViewGotoTakesAPositionInsideTheList) {
  struct Case {
    const char* command;
    uint32_t to;
  } cases[] = {{"ViewGoto(3)", 2}, {"ViewGoto(1)", 0},  {"ViewGoto(0)", 1},
               {"ViewGoto(4)", 1}, {"ViewGoto(-1)", 1}, {"ViewGoto(x)", 1}};
  for (const Case& c : cases) {
    SetList({2, 4, 6}, 1);
    Run(c.command);
    EXPECT_EQ(hits().position, c.to) << c.command;
  }
  SetList({2, 4, 6}, 1);
  // Without an argument the number is asked for, and the answer counts from 1 as well. An input
  // box that is cancelled, queued as nullopt, leaves the position alone.
  ui().QueueInput("3");
  Run("ViewGoto()");
  EXPECT_EQ(hits().position, 2u);
  const platform::InputBoxModel& box = ui().input_boxes().back();
  EXPECT_EQ(box.caption, "View Goto");
  EXPECT_EQ(box.prompt, "&Record number:");
  EXPECT_EQ(box.max_chars, 7);
  ui().QueueInput(std::nullopt);
  Run("ViewGoto()");
  EXPECT_EQ(hits().position, 2u);
}

// Here the argument is a record number: 6 is found at position 2. Record 5 is not in the list, and
// the position goes to 0 instead of staying at 2.
TEST_F(HitListCommandsTest, ViewGotoRecnoRepositionsOnTheRecord) {
  SetList({2, 4, 6}, 0);
  Run("ViewGotoRecno(6)");
  EXPECT_EQ(hits().position, 2u);
  Run("ViewGotoRecno(5)");
  EXPECT_EQ(hits().position, 0u);
  SetList({2, 4, 6}, 1);
  ui().QueueInput(std::nullopt);
  Run("ViewGotoRecno()");
  // The box starts out with the current record's number, 4, and not with its position, 1.
  EXPECT_EQ(ui().input_boxes().back().text, "4");
}

// The current record is 5, at position 1 of the old list. In the list of all records each record's
// position equals its number, so staying on it means position 5. The new list is in record order
// and comes from no search terms, so the Sort flag and the terms are cleared.
TEST_F(HitListCommandsTest, FindAllRecordsStaysOnTheCurrentRecord) {
  SetList({9, 5}, 1, engine::kHitListSorted);
  ASSERT_TRUE(hits().hit_terms.Add(app_, "cat"));
  Run("SearchFindAllRecords()");
  EXPECT_EQ(hits().count(), static_cast<size_t>(kRecords));
  EXPECT_EQ(hits().position, 5u);
  EXPECT_EQ(hits().flags, 0);
  EXPECT_EQ(hits().hit_terms.key_count(), 0u);
  EXPECT_EQ(StackedCount(app_, hits()), 0);
}

// The numbers form a set, so the repeated 3 counts once and the result comes in record order.
// Narrowing {9, 2, 4} by 9, 1 and 4 keeps {4, 9}, and the Sort flag goes because the old order is
// not kept.
TEST_F(HitListCommandsTest, RecordNumberCommandsCombineWithTheList) {
  app_.settings.log_flags = shell::kLogSearchCommands;
  struct Case {
    const char* command;
    Records before;
    uint16_t flags;
    Records after;
  } cases[] = {
      // Reading stops at the first token that is not a number; negative
      // numbers and numbers without a record are passed over.
      {"FindRecno(7 3;3 x 5)", {1, 2}, 0, {3, 7}},
      {"FindRecno(-2, 4, 999, 99999999999)", {1}, 0, {4}},
      {"WidenRecno(0, 5)", {9, 2}, engine::kHitListSorted, {0, 2, 5, 9}},
      {"NarrowRecno(9 1 4)", {9, 2, 4}, engine::kHitListSorted, {4, 9}},
      {"ExcludeRecno(2)", {1, 2, 3}, 0, {1, 3}},
      {"ExcludeRecno(5)", {}, 0, {}},
  };
  for (const Case& c : cases) {
    SetList(c.before, 0, c.flags);
    Run(c.command);
    EXPECT_EQ(hits().list, c.after) << c.command;
    EXPECT_EQ(hits().flags, 0) << c.command;
  }
  // Each argument is a token of its own.
  EXPECT_NE(LogText().find("Search for '7 3 3 x 5'"), std::string::npos);

  SetList({1});
  ui().QueueInput("6 8");
  Run("FindRecno()");
  EXPECT_EQ(hits().list, (Records{6, 8}));
  EXPECT_EQ(ui().input_boxes().back().caption, "Enter Record Numbers");
  ui().QueueInput(std::nullopt);
  Run("WidenRecno()");
  EXPECT_EQ(hits().list, (Records{6, 8}));
}

// Lists {1}, {2} and {3} are stacked in that order. Going back to {1} also discards the two above
// it, so the count falls to 0.
TEST_F(HitListCommandsTest, PopGoesBackToTheOldestWithAnArgumentOrShift) {
  for (uint32_t r = 1; r <= 3; ++r) {
    SetList({r});
    Run("Stack()");
  }
  SetList({9});
  Run("HitListPop(1)");
  EXPECT_EQ(hits().list, (Records{1}));
  EXPECT_EQ(StackedCount(app_, hits()), 0);

  for (uint32_t r = 1; r <= 2; ++r) {
    SetList({r});
    Run("HitListPush()");
  }
  ui().set_shift_held(true);
  Run("Backtrack()");
  EXPECT_EQ(hits().list, (Records{1}));
  ui().set_shift_held(false);

  // The ring has no oldest entry to go to.
  SetViewFlag(kViewStackAutomatically, true);
  // In the automatic mode a pop with an argument changes nothing and shows nothing. The entry
  // stays stacked, and a plain pop still returns {4}.
  SetList({4});
  Run("HitListPush()");
  SetList({5});
  shows = 0;
  Run("HitListPop(1)");
  EXPECT_EQ(hits().list, (Records{5}));
  EXPECT_EQ(shows, 0);
  Run("ViewBacktrack()");
  EXPECT_EQ(hits().list, (Records{4}));
}

class HitListMergeTest : public HitListCommandsTest {
 protected:
  // Stacks {8, 2, 6, 4} (in Sort order) with the term "old", and leaves
  // {4, 5, 6} with the term "new" on record 6 as the current list.
  void Prepare(bool narrowing) {
    SetViewFlag(kViewMergeNarrowing, narrowing);
    SetList({8, 2, 6, 4}, 0, engine::kHitListSorted);
    ASSERT_TRUE(hits().hit_terms.Add(app_, "old"));
    ASSERT_TRUE(PushHitList(app_, hits()));
    SetList({4, 5, 6}, 2);
    // Takes "old" out of the current list's terms, so that finding it after the merge shows that
    // it came from the stacked copy.
    hits().hit_terms.Clear();
    ASSERT_TRUE(hits().hit_terms.Add(app_, "new"));
  }
};

// Of the stacked {8, 2, 6, 4}, records 6 and 4 are also in {4, 5, 6}. The result keeps the stacked
// order, and with it the Sort flag. The current record was 6, now at position 0. The terms of both
// lists are joined.
TEST_F(HitListMergeTest, NarrowingKeepsTheStackedRecordsAlsoInTheList) {
  Prepare(true);
  Run("HitListMerge()");
  EXPECT_EQ(hits().list, (Records{6, 4}));
  EXPECT_EQ(hits().flags, engine::kHitListSorted);
  EXPECT_EQ(hits().position, 0u);
  EXPECT_TRUE(hits().hit_terms.Contains("old"));
  EXPECT_TRUE(hits().hit_terms.Contains("new"));
  EXPECT_EQ(StackedCount(app_, hits()), 0);
}

TEST_F(HitListMergeTest, WideningUnitesInRecordOrder) {
  Prepare(false);
  Run("ViewMerge()");
  // The stacked list was in Sort order: records added to it put it back
  // into record-number order rather than into a half-sorted one.
  EXPECT_EQ(hits().list, (Records{2, 4, 5, 6, 8}));
  EXPECT_EQ(hits().flags, 0);
  // The position follows record 6, which was at 2 in {4, 5, 6} and is at 3 in the union.
  EXPECT_EQ(hits().position, 3u);
  EXPECT_TRUE(hits().hit_terms.Contains("old"));
  EXPECT_TRUE(hits().hit_terms.Contains("new"));
}

TEST_F(HitListMergeTest, NothingHappensOnAnEmptyStack) {
  SetList({1, 2});
  Run("HitListMerge()");
  EXPECT_EQ(hits().list, (Records{1, 2}));
  EXPECT_EQ(shows, 0);
}

TEST_F(HitListCommandsTest, SaveAndLoadByNameGiveTheExtension) {
  SetList({3, 4}, 1);
  MarkRecord(hits(), 4);
  std::string base = dir_.File("list");
  Run("HitListSave(\"" + base + "\")");
  ASSERT_TRUE(platform_.posix_files.Exists(base + ".hit"));
  SetList({1});
  // The marks are emptied so that the mark on record 4 can only come back from the file.
  hits().marked.clear();
  SetViewFlag(kViewStackAutomatically, true);
  // Both commands are given the name without an extension and have to arrive at the same file.
  Run("ViewLoad(\"" + base + "\")");
  EXPECT_EQ(hits().list, (Records{3, 4}));
  EXPECT_EQ(hits().marked, (Records{4}));
  EXPECT_EQ(shows, 1);
  // The list it replaced was stacked first.
  Run("HitListPop()");
  EXPECT_EQ(hits().list, (Records{1}));
}

// A relative name saves in the current directory, never in the home
// directory; a load looks in the current directory, then in the home one.
TEST_F(HitListCommandsTest, RelativeNamesSaveInTheCurrentDirectory) {
  platform::Files& files = platform_.posix_files;
  std::filesystem::create_directory(dir_.File("here"));
  std::filesystem::create_directory(dir_.File("home"));
  std::string before = files.CurrentDirectory();
  ASSERT_TRUE(files.SetCurrentDirectory(dir_.File("here")));
  std::string here = files.CurrentDirectory();
  app_.home_directory = dir_.File("home/");
  SetList({3, 4});
  Run("HitListSave(rel)");
  // The results are gathered in variables and compared only after the old current directory is
  // restored. That directory belongs to the whole process, so an early exit from the test would
  // leave later ones in the wrong place.
  bool in_here = files.Exists(here + "/rel.hit");
  bool in_home = files.Exists(dir_.File("home/rel.hit"));
  SetList({5});
  // This list exists only in the home directory, so loading "only" has to fall back to it. "rel"
  // exists only in the current one.
  Run("HitListSave(\"" + dir_.File("home/only") + "\")");
  SetList({1});
  Run("HitListLoad(rel)");
  Records from_here = hits().list;
  Run("HitListLoad(only)");
  Records from_home = hits().list;
  ASSERT_TRUE(files.SetCurrentDirectory(before));
  EXPECT_TRUE(in_here);
  EXPECT_FALSE(in_home);
  EXPECT_EQ(from_here, (Records{3, 4}));
  EXPECT_EQ(from_home, (Records{5}));
}

// The handler plays the user: it fills in a path and accepts by returning true. A path chosen in
// the dialog gets the ".hit" extension just as a typed name does.
TEST_F(HitListCommandsTest, SaveAndLoadWithoutANameAskForOne) {
  SetList({3, 4});
  std::string chosen = dir_.File("chosen");
  ui().SetDialogHandler(605, [&chosen](platform::DialogModel& dialog) {
    static_cast<HitListFileDialog&>(dialog).path = chosen;
    return true;
  });
  Run("HitListSave()");
  EXPECT_TRUE(platform_.posix_files.Exists(chosen + ".hit"));
  // Cancel loads nothing.
  SetList({1});
  Run("HitListLoad()");
  EXPECT_EQ(hits().list, (Records{1}));
  EXPECT_EQ(ui().dialogs_run().back(), 604);
}

// Bit 0x1 belongs to no option in the dialog and has to survive. The load/save and all-records
// boxes are inverted: unchecking them sets the kViewNo... bits. Narrowing and widening exclude
// each other, so checking one unchecks the other.
TEST_F(HitListCommandsTest, TheOptionsDialogSetsTheBitsAndClearsTheStack) {
  app_.settings.view_flags = 0x1 | kViewStackAutomatically;
  SetList({1});
  PushHitList(app_, hits());
  ui().SetDialogHandler(5000, [](platform::DialogModel& dialog) {
    auto& options = static_cast<HitListOptionsDialog&>(dialog);
    EXPECT_TRUE(options.checked(HitListOptionsDialog::kStackAutomaticallyBox));
    EXPECT_TRUE(options.checked(HitListOptionsDialog::kLoadSaveBox));
    EXPECT_TRUE(options.checked(HitListOptionsDialog::kWideningButton));
    options.SetChecked(HitListOptionsDialog::kStackAutomaticallyBox, false);
    options.SetChecked(HitListOptionsDialog::kWrapBox, true);
    options.SetChecked(HitListOptionsDialog::kNarrowingButton, true);
    options.SetChecked(HitListOptionsDialog::kLoadSaveBox, false);
    options.SetChecked(HitListOptionsDialog::kAllRecordsBox, false);
    EXPECT_FALSE(options.checked(HitListOptionsDialog::kWideningButton));
    return true;
  });
  Run("HitListOptions()");
  EXPECT_EQ(app_.settings.view_flags,
            0x1 | kViewWrapAtEitherEnd | kViewMergeNarrowing |
                kViewNoAutomaticFile | kViewNoListOfAllRecords);
  EXPECT_EQ(StackedCount(app_, hits()), 0);

  // Cancel changes nothing.
  PushHitList(app_, hits());
  ui().SetDialogHandler(5000, [](platform::DialogModel&) { return false; });
  Run("HitListOptions()");
  EXPECT_EQ(StackedCount(app_, hits()), 1);
}

// The commands still count as run, so Run returns true, but with no active database they must not
// touch db_, which still exists with its list.
TEST_F(HitListCommandsTest, WithoutADatabaseNothingHappens) {
  app_.active_database = nullptr;
  SetList({1, 2});
  EXPECT_TRUE(
      Run("Next() RecordDrop() RecordMark() FindAllRecords() "
          "FindRecno(3) HitListPush() ViewGoto(2)"));
  EXPECT_EQ(hits().list, (Records{1, 2}));
  EXPECT_EQ(hits().position, 0u);
  EXPECT_TRUE(hits().marked.empty());
  EXPECT_EQ(hits().stack_top, 0);
}

}  // namespace
}  // namespace lexora::search
