/*
 * Checks the three texts of the status bar: left, centre and right. ComputeStatusTexts derives
 * them from the program's state, and RefreshStatus puts them into the model and tells its
 * observer. The model also takes texts directly, and each such request replaces all three. The
 * tests change one part of the state at a time and compare the texts exactly, with their leading
 * blanks and tabs.
 */
#include <gtest/gtest.h>

#include "shell/windows/status_bar.h"
#include "shell/windows_fixture.h"

namespace lexora::shell {
namespace {

class StatusBar : public testing::WindowsTest {};

TEST_F(StatusBar, WithoutDatabaseOrHitList) {
  EXPECT_EQ(ComputeStatusTexts(app), (StatusTexts{"", "No Database", ""}));
  DatabaseWindow& window = Open("/d/a.tex");
  EXPECT_EQ(ComputeStatusTexts(app), (StatusTexts{"", "No Hit List", ""}));
  // Records in the list but none shown.
  ShowRecord(window.database(), 3, 0, 0);
  EXPECT_EQ(ComputeStatusTexts(app),
            (StatusTexts{"", "Record Unavailable", ""}));
}

TEST_F(StatusBar, RecordPositionTypeAndName) {
  DatabaseWindow& window = Open("/d/a.tex");
  engine::DatabaseState& db = window.database();
  // The position counts from 0, so 1 is shown as "2nd".
  ShowRecord(db, 12, 1, 2);
  db.current_record.record_type = "Book";
  EXPECT_EQ(ComputeStatusTexts(app),
            (StatusTexts{":Book", "2nd of 12", " Result"}));
  db.current_record.record_name = "B17";
  app.settings.record_char = '#';
  // Position 10 is the 11th record, which takes "th" and not the "st" of 1.
  db.hit_list.position = 10;
  window.set_source_view(true);
  EXPECT_EQ(ComputeStatusTexts(app),
            (StatusTexts{"#Book\t!B17", "11th of 12", " Source"}));
}

TEST_F(StatusBar, ReadOnlyDatabaseWithTwoStackedLists) {
  DatabaseWindow& window = Open("/d/a.tex", /*read_only=*/true);
  engine::DatabaseState& db = window.database();
  ShowRecord(db, 5, 0, 1);
  db.current_record.record_type = "Note";
  db.hit_list.stack_top = 2;
  StatusTexts texts = ComputeStatusTexts(app);
  EXPECT_EQ(texts.centre, "2 Stacked\t1st of 5");
  EXPECT_EQ(texts.right, " ReadOnly Result");
  // Stacking automatically, the stack is not counted.
  app.settings.view_flags |= 0x2;
  EXPECT_EQ(ComputeStatusTexts(app).centre, "1st of 5");
  // In the ring of automatic mode the count wraps round.
  app.settings.view_flags &= ~0x2u;
  // The places run round a ring of 100, so from 98 up to 1 there are 1 - 98 + 100 = 3 lists.
  db.hit_list.stack_bottom = 98;
  db.hit_list.stack_top = 1;
  EXPECT_EQ(ComputeStatusTexts(app).centre, "3 Stacked\t1st of 5");
}

TEST_F(StatusBar, MarkedSortedAndLocked) {
  DatabaseWindow& window = Open("/d/a.tex");
  engine::DatabaseState& db = window.database();
  ShowRecord(db, 5, 3, 1);
  // The record at position 3 is marked and the one at position 2 is not, so "Marked" goes when the
  // position moves below. "Sorted" belongs to the list and stays.
  db.hit_list.marked = {1, 3};
  db.hit_list.flags |= engine::kHitListSorted;
  EXPECT_EQ(ComputeStatusTexts(app).right, " Marked Sorted Result");
  // Locked by another user wins over read-only.
  db.record_flags |= engine::kRecordLockedElsewhere;
  db.state_flags |= engine::kStateReadOnly;
  db.hit_list.position = 2;
  EXPECT_EQ(ComputeStatusTexts(app).right, " Sorted Locked Result");
}

TEST_F(StatusBar, BusyWhileACommandRuns) {
  DatabaseWindow& window = Open("/d/a.tex");
  ShowRecord(window.database(), 2, 0, 1);
  window.database().current_record.record_type = "Book";
  // The record type is set, so the left text would be ":Book"; being busy replaces it and leaves
  // the centre alone.
  app.interpreter.busy_count = 1;
  StatusTexts texts = ComputeStatusTexts(app);
  EXPECT_EQ(texts.left, "Busy...");
  EXPECT_EQ(texts.centre, "1st of 2");
}

TEST_F(StatusBar, RefreshFillsTheModelAndTellsTheView) {
  // Counts the notifications, to show that one refresh sends one and not one for each text.
  struct Counter : platform::ModelObserver {
    void ModelChanged() override { ++count; }
    int count = 0;
  } counter;
  app.frame.status_bar.set_observer(&counter);
  RefreshStatus(app);
  EXPECT_EQ(app.frame.status_bar.texts().centre, "No Database");
  EXPECT_EQ(counter.count, 1);
  // The counter ends with this test body while the model lives on in the fixture, so the model
  // must let go of it first.
  app.frame.status_bar.set_observer(nullptr);
}

TEST_F(StatusBar, RequestsEmptyAllTextsAndCutTo127) {
  StatusBarModel& bar = app.frame.status_bar;
  bar.Initialise("Quendle Lexora");
  EXPECT_EQ(bar.texts(), (StatusTexts{"", "Quendle Lexora Nov94", ""}));
  // The centre still holds the text set by Initialise, which this request must clear.
  bar.SetLeftText(std::string(200, 'x'));
  EXPECT_EQ(bar.texts().left, std::string(127, 'x'));
  EXPECT_EQ(bar.texts().centre, "");
  bar.SetLeftNumbers(1, -2, 30, 400);
  EXPECT_EQ(bar.texts().left, "1 -2 30 400");
  // Menu help: the string of the command number, within 1000 to 1705.
  bar.ShowMenuHelp(404);
  // A number out of range still empties the bar, here of the four numbers written before.
  EXPECT_EQ(bar.texts(), StatusTexts{});
  // One past the upper end of the range.
  bar.ShowMenuHelp(1706);
  EXPECT_EQ(bar.texts(), StatusTexts{});
}

TEST_F(StatusBar, LongRecordNameIsCut) {
  DatabaseWindow& window = Open("/d/a.tex");
  ShowRecord(window.database(), 1, 0, 1);
  // Longer than the limit, so the model must hold exactly kMaxStatusText characters after the
  // refresh.
  window.database().current_record.record_name = std::string(200, 'n');
  RefreshStatus(app);
  EXPECT_EQ(app.frame.status_bar.texts().left.size(), kMaxStatusText);
}

}  // namespace
}  // namespace lexora::shell
