/*
 * Runs the Sort command, SortDatabaseHitList and the sort dialog against small record sets and
 * checks the resulting hit list. Expected orders are lists of record numbers, counted from 0 in
 * the order of the Add calls. Most of the rules checked concern what a sort leaves behind: the
 * sorted mark, the current position, the stored options and the progress dialog. A list already
 * marked as sorted is sorted stably, while a first sort may mix equal keys, so tests with ties
 * either set the list anew or check only what is certain.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "search/sort_commands.h"
#include "search/sort_dialog.h"
#include "search/sort_fixture.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

using V = std::vector<uint32_t>;

class SortTest : public SortFixture {};

TEST_F(SortTest, FirstWordsArePassedOver) {
  Add({{"Title", "The Cat"}});
  Add({{"Title", "A Dog"}});
  Add({{"Title", "an Apple"}});
  SetList({0, 1, 2});
  ASSERT_TRUE(Run("Sort(Title, 8)"));
  // The flag 8 passes over the articles, which leaves the keys Cat, Dog and Apple.
  EXPECT_EQ(list(), (V{2, 0, 1}));
  EXPECT_TRUE(db_.hit_list.sorted());
  EXPECT_EQ(app_.settings.sort_flags, 8u);

  // Without First Word(s) the articles count.
  ASSERT_TRUE(Run("Sort(Title, 0)"));
  EXPECT_EQ(list(), (V{1, 2, 0}));
  // A list of its own replaces the first words.
  ASSERT_TRUE(Run("Sort(Title, 8, \"an\")"));
  EXPECT_EQ(app_.sort_first_words, "an");
  // Only "an" is dropped now, so the keys are "The Cat", "A Dog" and "Apple". "A Dog" comes before
  // "Apple" because a space sorts before letters.
  EXPECT_EQ(list(), (V{1, 2, 0}));
}

// The country writes dates day first; sorting compares them as dates.
TEST_F(SortTest, DatesSortByValueWhateverTheCountryFormat) {
  app_.country.i_date = 1;
  app_.country.s_short_date = "d/M/yy";
  Add({{"Born", "2/1/94"}});
  Add({{"Born", "31/12/93"}});
  Add({{"Born", "10/1/94"}});
  Add({{"Born", "1/10/93"}});
  for (bool source : {true, false}) {
    SetSourceView(source);
    SetList({0, 1, 2, 3});
    ASSERT_TRUE(Run("Sort(Born)"));
    // Read day first, the dates are 2 January 1994, 31 December 1993, 10 January 1994 and 1
    // October 1993. Sorted as plain text they would give 3, 2, 0, 1 instead.
    EXPECT_EQ(list(), (V{3, 1, 0, 2})) << "source view " << source;
  }
  // The sortable form is for the sort alone.
  EXPECT_EQ(app_.settings.view_flags & records::kSortable, 0u);
}

// An encrypted field is stored scrambled; it sorts by the text it holds.
TEST_F(SortTest, EncryptedFieldsSortByTheirText) {
  Define("Secret", records::kTypeText, records::kAttrEncrypted);
  for (const char* text : {"delta", "alpha", "charlie", "bravo"}) {
    Add({{"Secret", text}});
  }
  for (bool source : {true, false}) {
    SetSourceView(source);
    SetList({0, 1, 2, 3});
    ASSERT_TRUE(Run("Sort(Secret)"));
    EXPECT_EQ(list(), (V{1, 3, 2, 0})) << "source view " << source;
  }
}

TEST_F(SortTest, NamesTypesAndTheFirstField) {
  Add({{"Title", "b"}, {"Author", "z"}}, "Zebra", "Middle");
  Add({{"Author", "a"}, {"Title", "c"}}, "Ant", "Last");
  Add({{"Title", "a0"}}, "Moth", "First");
  Add({}, "Bee");  // no fields and no name: empty keys come first
  for (bool source : {true, false}) {
    SetSourceView(source);
    // (First) takes whichever field a record holds first: "b", "a", "a0" and nothing, hence 3, 1,
    // 2, 0. A record without the field has an empty key and comes first, and an unknown field
    // makes all keys equal, so the list stays as it was.
    const struct {
      const char* field;
      V order;
    } kCases[] = {
        {"(Type)", {1, 3, 2, 0}},  {"(Name)", {3, 2, 1, 0}},
        {"(First)", {3, 1, 2, 0}}, {"Title", {3, 2, 0, 1}},
        {"Author", {2, 3, 1, 0}},  {"NoSuchField", {0, 1, 2, 3}},
        {"(Other)", {0, 1, 2, 3}},
    };
    for (const auto& c : kCases) {
      SetList({0, 1, 2, 3});
      SortDatabaseHitList(app_, db_, c.field);
      EXPECT_EQ(list(), c.order) << c.field << " source view " << source;
    }
  }
}

TEST_F(SortTest, DescendingReversesAndCaseCountsOnlyWhenAsked) {
  Add({{"Author", "smith"}});
  Add({{"Author", "Smith"}});
  Add({{"Author", "Adams"}});
  Add({{"Author", "SMITH"}});
  SetList({0, 1, 2, 3});
  ASSERT_TRUE(Run("Sort(Author, 1)"));
  // Without regard to case the three Smiths are equal and may stand in any order, so only the
  // place of Adams is certain.
  EXPECT_EQ(list()[3], 2u);
  SetList({3, 1, 0, 2});
  ASSERT_TRUE(Run("Sort(Author, 0x10)"));
  // 0x10 makes case count, with small letters first: Adams, smith, Smith, SMITH. Adding 1 turns
  // the whole order round.
  EXPECT_EQ(list(), (V{2, 0, 1, 3}));
  SetList({3, 1, 0, 2});
  ASSERT_TRUE(Run("Sort(Author, 0x11)"));
  EXPECT_EQ(list(), (V{3, 1, 0, 2}));
}

TEST_F(SortTest, BlanksAndPunctuationMakeKeysEqual) {
  Add({{"Author", "OBrien"}});
  Add({{"Author", "O'Brien"}});
  Add({{"Author", "O Brien"}});
  Add({{"Author", "Oakes"}});
  SetList({0, 1, 2, 3});
  ASSERT_TRUE(Run("Sort(Author, 6)"));
  // The flag 6 drops blanks and punctuation, which makes three of the keys "OBrien". "Oakes" comes
  // before them because its second letter decides.
  EXPECT_EQ(list().front(), 3u);
  // Equal keys: a second sort keeps their order, whatever it was.
  std::vector<uint32_t> first(list().begin() + 1, list().end());
  ASSERT_TRUE(Run("Sort(Author, 6)"));
  EXPECT_EQ(std::vector<uint32_t>(list().begin() + 1, list().end()), first);
}

TEST_F(SortTest, SortingASortedListKeepsTheOrderOfEqualKeys) {
  // Authors a..f; years in two groups that a Shell sort would scramble.
  const char* kYears[] = {"2", "1", "2", "1", "2", "1"};
  for (int i = 0; i < 6; ++i) {
    Add({{"Author", std::string(1, static_cast<char>('f' - i))},
         {"Pages", kYears[i]}});
  }
  SetList({0, 1, 2, 3, 4, 5});
  ASSERT_TRUE(Run("Sort(Author)"));
  EXPECT_EQ(list(), (V{5, 4, 3, 2, 1, 0}));
  ASSERT_TRUE(Run("Sort(Pages)"));
  // The odd records have "1" and the even ones "2". Within each group the order 5, 4, 3, 2, 1, 0
  // of the sort by author must survive, which gives 5, 3, 1 and then 4, 2, 0.
  EXPECT_EQ(list(), (V{5, 3, 1, 4, 2, 0}));
}

TEST_F(SortTest, TheCurrentRecordStaysCurrent) {
  Add({{"Title", "c"}});
  Add({{"Title", "b"}});
  Add({{"Title", "a"}});
  SetList({0, 1, 2}, /*position=*/0);
  ASSERT_TRUE(Run("Sort(Title)"));
  EXPECT_EQ(list(), (V{2, 1, 0}));
  // The position is an index into the list, not a record number, so it has to follow record 0 from
  // the front to the end.
  EXPECT_EQ(db_.hit_list.position, 2u);
}

TEST_F(SortTest, AListOfOneRecordIsSortedToo) {
  Add({{"Title", "alone"}});
  SetList({0});
  ASSERT_TRUE(Run("Sort(Title)"));
  EXPECT_EQ(list(), V{0});
  // There is nothing to compare, but the list must still be marked, as the mark decides how the
  // next sort treats it.
  EXPECT_TRUE(db_.hit_list.sorted());
}

TEST_F(SortTest, AnEmptyListIsLeftAlone) {
  SetList({});
  app_.settings.sort_flags = 5;
  ASSERT_TRUE(Run("Sort(Title, 1)"));
  EXPECT_FALSE(db_.hit_list.sorted());
  // The command succeeds without doing anything, so its option 1 doesn't replace the stored 5.
  EXPECT_EQ(app_.settings.sort_flags, 5u);
  ASSERT_TRUE(Run("Sort()"));
  EXPECT_TRUE(ui().dialogs_run().empty());
  EXPECT_EQ(SortDatabaseHitList(app_, db_, "Title").end, SortEnd::kRefused);
}

TEST_F(SortTest, TheSecondsAreLoggedUnderMetrics) {
  app_.settings.log_flags |= shell::kLogMetrics;
  Add({{"Title", "x"}});
  SetList({0});
  ASSERT_TRUE(Run("Sort(Title)"));
  EXPECT_NE(app_.log.window->text().find("0 seconds"), std::string::npos);
}

// A list of records enough for several progress steps.
class StoppedSortTest : public SortTest {
 protected:
  void SetUp() override {
    SortTest::SetUp();
    for (int i = 0; i < 80; ++i) {
      // The titles run from 900 down to 821. All have three digits, so their text order is their
      // numeric order, and sorting reverses the list completely.
      Add({{"Title", std::to_string(900 - i)}});
      all_.push_back(static_cast<uint32_t>(i));
    }
  }
  // Stops the sort at its `step`th progress step.
  void StopAtStep(int step) {
    pumps_ = 0;
    ui().set_pump_callback([this, step] {
      // The flag is set from inside the pump callback, while the sort is running. The count starts
      // at 0 with each call of StopAtStep.
      if (++pumps_ == step) app_.progress.stop = true;
    });
  }
  V all_;
  int pumps_ = 0;
};

TEST_F(StoppedSortTest, AStoppedSortLeavesRecordNumberOrder) {
  // From the order of a search, and from an order of an earlier sort.
  for (bool resort : {false, true}) {
    SetList(all_);
    if (resort) {
      std::reverse(list().begin(), list().end());
      // Reversing alone would already give the order by title. Rotating by 30 makes the list start
      // with 49 and end with 50, which is neither title nor record number order.
      std::rotate(list().begin(), list().begin() + 30, list().end());
      // The mark is set by hand so that the list counts as sorted before and the second way of
      // sorting gets stopped too.
      db_.hit_list.flags = engine::kHitListSorted;
    }
    db_.hit_list.position = 5;
    // This is record 5 in the first round and record 44 in the second. The position must point to
    // the same record once the list is back in number order.
    uint32_t current = list()[5];
    StopAtStep(3);
    SortOutcome outcome = SortDatabaseHitList(app_, db_, "Title");
    EXPECT_EQ(outcome.end, SortEnd::kStopped);
    EXPECT_GE(outcome.comparisons, 200u);
    EXPECT_EQ(list(), all_) << "resort " << resort;
    EXPECT_FALSE(db_.hit_list.sorted());
    EXPECT_EQ(list()[db_.hit_list.position], current);
    EXPECT_EQ(app_.progress.dialog, nullptr);
  }
}

TEST_F(StoppedSortTest, AnUnstoppedSortShowsItsProgress) {
  SetList(all_);
  std::vector<std::string> lines;
  ui().set_pump_callback([&] {
    // The pump can also run while no progress dialog is up, so the pointer is tested first.
    if (app_.progress.dialog) lines.push_back(app_.progress.dialog->buffer());
  });
  SortOutcome outcome = SortDatabaseHitList(app_, db_, "Title");
  EXPECT_EQ(outcome.end, SortEnd::kSorted);
  V reversed(all_.rbegin(), all_.rend());
  EXPECT_EQ(list(), reversed);
  // Each record's key is built once.
  EXPECT_EQ(outcome.key_builds, all_.size());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Sorting 0%");
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.starts_with("Sorting ")) << line;
  }
}

TEST_F(SortTest, TheDialogChoosesTheFieldAndTheOptions) {
  Add({{"Title", "The b"}, {"Author", "x"}});
  Add({{"Title", "a"}, {"Author", "y"}});
  SetList({0, 1});
  // Title must be offered in the dialog even though the current record has no fields to show.
  db_.current_record.fields.clear();
  app_.settings.sort_flags = kSortWithCase | kSortIgnoreBlanks;
  ui().SetDialogHandler(SortDialog::kDialogId, [](platform::DialogModel& m) {
    auto& dialog = static_cast<SortDialog&>(m);
    EXPECT_TRUE(dialog.checked(SortDialog::kBlanksBox));
    EXPECT_FALSE(dialog.first_words_enabled());
    const auto& fields = dialog.fields();
    auto title = std::find(fields.begin(), fields.end(), "Title");
    // An ASSERT macro returns without a value, which a handler returning bool can't do, so EXPECT
    // is used here.
    EXPECT_NE(title, fields.end());
    dialog.Select(static_cast<size_t>(title - fields.begin()));
    dialog.SetChecked(SortDialog::kFirstWordsBox, true);
    dialog.SetFirstWords("the");
    return true;
  });
  ASSERT_TRUE(Run("Sort()"));
  EXPECT_EQ(list(), (V{1, 0}));
  // The dialog has no control for case, so accepting it drops kSortWithCase. The blanks option was
  // shown as checked and stays.
  EXPECT_EQ(app_.settings.sort_flags, kSortIgnoreBlanks | kSortFirstWords);
  EXPECT_EQ(app_.sort_first_words, "the");

  // Cancel sorts nothing and keeps the options.
  ui().SetDialogHandler(SortDialog::kDialogId,
                        [](platform::DialogModel&) { return false; });
  SetList({0, 1});
  ASSERT_TRUE(Run("Sort()"));
  EXPECT_EQ(list(), (V{0, 1}));
  EXPECT_FALSE(db_.hit_list.sorted());
  EXPECT_EQ(app_.settings.sort_flags, kSortIgnoreBlanks | kSortFirstWords);
}

// The field name "title" selects "Title", so the match ignores case.
TEST(SortDialogTest, ControlsShowAndRebuildTheFlags) {
  SortDialog dialog({"(First)", "(Name)", "(Type)", "Author", "Title"}, "title",
                    0x3F, "a an the and more than thirty-one ch");
  ASSERT_TRUE(dialog.selection());
  EXPECT_EQ(dialog.SortField(), "Title");
  EXPECT_TRUE(dialog.checked(SortDialog::kDescendingButton));
  EXPECT_FALSE(dialog.checked(SortDialog::kAscendingButton));
  EXPECT_TRUE(dialog.first_words_enabled());
  EXPECT_EQ(dialog.first_words().size(), kMaxFirstWords);
  // Everything but case, which no control shows.
  EXPECT_EQ(dialog.SortFlags(), 0x2Fu);
  dialog.SetChecked(SortDialog::kAscendingButton, true);
  dialog.SetChecked(SortDialog::kFirstWordsBox, false);
  EXPECT_FALSE(dialog.first_words_enabled());
  // From 0x2F, choosing Ascending takes away 1 and clearing First Word(s) takes away 8, which
  // leaves 0x26.
  EXPECT_EQ(dialog.SortFlags(), 0x26u);

  SortDialog none({"(First)", "Title"}, "Other", 0, "");
  // A field that isn't in the list selects nothing rather than falling back to the first entry.
  EXPECT_FALSE(none.selection());
  EXPECT_EQ(none.SortField(), "");
  EXPECT_TRUE(none.checked(SortDialog::kAscendingButton));
}

}  // namespace
}  // namespace lexora::search
