/*
 * Here a search fills the hit list and its terms, the dialog shows those terms as lines, and the
 * selected lines become a command that narrows the list. The first fixture calls the steps
 * directly; the second goes through the command, with a dialog handler standing in for the user. A
 * narrowing that runs replaces both the records and the hit terms, while a command that is ignored
 * must leave list, order, position and flags untouched.
 */
#include "search/list_all_hits.h"

#include <string>
#include <vector>

#include "engine/stopwords.h"
#include "gtest/gtest.h"
#include "search/search_fixture.h"
#include "search/synonyms.h"

namespace lexora::search {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using V = std::vector<uint32_t>;

class ListAllHitsTest : public SearchTest {
 protected:
  void SetUp() override {
    // A record's number is its place here, and the expected lists below depend on it.
    records_ = {
        {"Book", "", {{"Author", "Smith"}, {"Text", "cat and dog"}}},  // 0
        {"Book", "", {{"Author", "Jones"}, {"Text", "dog"}}},          // 1
        {"Film", "", {{"Text", "cat canine"}, {"Born", "1/2/50"}}},    // 2
        {"Book", "", {{"Text", "canine"}}},                            // 3
        {"Film", "", {{"Text", "dog"}}},                               // 4
    };
    Build();
  }

  // Goes through the dialog's own lines, so the order and display form checked are those the user
  // sees.
  Lines Shown(engine::KeySet& set) {
    return SearchHitsDialog(TermLines(app_, set)).lines();
  }
  void Narrow(const std::string& command) {
    NarrowByTerms(app_, db_, defs_, command, reader_);
  }
};

TEST_F(ListAllHitsTest, ListsTheHitTermsSortedInDisplayForm) {
  Find("Cat [or] born=1/2/50 [or] :film [or] author=smith");
  // The date's line is read back and not spelled out, so the test asks just that it sorts first,
  // contains 50 and finds record 2 when searched for.
  std::string born = Shown(db_.hit_list.hit_terms)[0];
  EXPECT_EQ(Shown(db_.hit_list.hit_terms),
            (Lines{born, ":film", "cat", "smith"}));
  EXPECT_NE(born.find("50"), std::string::npos) << born;
  // Each line searches for what its term found.
  EXPECT_EQ(Find(born), V{2});
  EXPECT_EQ(Find(":film"), (V{2, 4}));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ListAllHitsTest, NarrowKeepsOnlyRecordsOfTheListThatHoldASelectedTerm) {
  Find("cat [or] :film");
  ASSERT_EQ(db_.hit_list.list, (V{0, 2, 4}));
  SearchHitsDialog dialog(TermLines(app_, db_.hit_list.hit_terms));
  ASSERT_EQ(dialog.lines(), (Lines{":film", "cat"}));
  // Selected in the order 1, then 0, yet the command follows the order of the lines.
  dialog.SetSelected(1, true);
  EXPECT_EQ(dialog.NarrowCommand(), "cat");
  dialog.SetSelected(0, true);
  EXPECT_EQ(dialog.NarrowCommand(), ":film | cat");

  // Record 1 holds dog but was not in the list.
  Narrow("dog");
  EXPECT_EQ(db_.hit_list.list, (V{0, 4}));
  EXPECT_EQ(Shown(db_.hit_list.hit_terms), Lines{"dog"});
}

TEST_F(ListAllHitsTest, SynonymsAreOffWhileNarrowingAndComeBackAfter) {
  app_.word_lists.synonyms.emplace();
  // One group, closed by a zero byte, with a second zero byte to end the list.
  app_.word_lists.synonyms->block = "dog canine\0\0"s;
  app_.settings.search_flags = kSynonymsRegular | 0x0004;
  Find("dog");
  // dog alone is in 0, 1 and 4; its synonym canine adds 2 and 3. Narrowing by dog with synonyms
  // still on would therefore keep all five.
  ASSERT_EQ(db_.hit_list.list, (V{0, 1, 2, 3, 4}));
  Narrow("dog");
  EXPECT_EQ(db_.hit_list.list, (V{0, 1, 4}));
  // The extra bit 0x0004 shows that the whole flag word is put back, not just the synonym bit.
  EXPECT_EQ(app_.settings.search_flags, kSynonymsRegular | 0x0004);
}

TEST_F(ListAllHitsTest, AnIgnoredOrEmptyCommandLeavesTheListAsItWas) {
  Find("dog [or] cat");
  // In the order a sort left it.
  db_.hit_list.list = {4, 1, 0, 2};
  db_.hit_list.flags = engine::kHitListSorted;
  db_.hit_list.position = 2;
  Lines many(60, "cat");
  std::string joined;
  // Sixty words of 3 characters and 59 separators of 3 make 357 characters, too long for a
  // command.
  for (const std::string& line : many) {
    joined += joined.empty() ? line : " | " + line;
  }
  ASSERT_GT(joined.size(), kMaxCommandLength);
  for (const std::string& command : {joined, ""s}) {
    Narrow(command);
    EXPECT_EQ(db_.hit_list.list, (V{4, 1, 0, 2}));
    EXPECT_EQ(db_.hit_list.position, 2u);
    EXPECT_EQ(db_.hit_list.flags, engine::kHitListSorted);
  }
  EXPECT_EQ(Shown(db_.hit_list.hit_terms), (Lines{"cat", "dog"}));
}

TEST_F(ListAllHitsTest, ANarrowThatKeepsNothingLeavesANewList) {
  Find(":film");
  // smith is in record 0 alone, which :film did not find. Unlike an ignored command, this one ran,
  // so the empty result replaces the list and its terms.
  Narrow("smith");
  EXPECT_TRUE(db_.hit_list.list.empty());
  EXPECT_EQ(db_.hit_list.position, 0u);
  EXPECT_EQ(db_.hit_list.hit_terms.key_count(), 0u);
}

class ReportHitsCommandTest : public ListAllHitsTest {
 protected:
  void SetUp() override {
    ListAllHitsTest::SetUp();
    app_.active_database = &db_;
    // Gives the record's own terms a word that the searches below do not hit, so the two sources
    // can be told apart.
    db_.old_keys.Add(app_, engine::KeySetEntry(engine::TermKey{"jones", 0}, 0));
    platform_.ui.SetDialogHandler(
        SearchHitsDialog::kDialogId, [this](platform::DialogModel& model) {
          shown_ = static_cast<SearchHitsDialog&>(model).lines();
          return false;  // Close
        });
  }
  Lines shown_;
};

TEST_F(ReportHitsCommandTest, ListsHitTermsOrTheRecordsTermsAsAsked) {
  ReportHitsCommand(app_);  // an empty hit list: refused
  EXPECT_TRUE(platform_.ui.dialogs_run().empty());

  Find("cat");
  ReportHitsCommand(app_);
  EXPECT_EQ(shown_, Lines{"cat"});
  // Slot 0 chooses the source: "0" for hit terms, "1" for the record's terms.
  app_.interpreter.slots[0] = "0";
  ReportHitsCommand(app_);
  EXPECT_EQ(shown_, Lines{"cat"});
  app_.interpreter.slots[0] = "1";
  ReportHitsCommand(app_);
  EXPECT_EQ(shown_, Lines{"jones"});
  // With the slot unset, the shift key decides.
  app_.interpreter.slots[0].reset();
  platform_.ui.set_shift_held(true);
  ReportHitsCommand(app_);
  EXPECT_EQ(shown_, Lines{"jones"});
  // Five calls were made, and the first opened no dialog.
  EXPECT_EQ(platform_.ui.dialogs_run().size(), 4u);
  EXPECT_EQ(db_.hit_list.list, (V{0, 2}));  // Close changes nothing
}

// Shared by the two hooks below and the test, which must zero the counts before it starts.
int leaves = 0;
int shows = 0;
bool leave_answer = true;
bool CountLeave(shell::AppState&, engine::DatabaseState&) {
  ++leaves;
  return leave_answer;
}
bool CountShow(shell::AppState&, engine::DatabaseState&) {
  ++shows;
  return true;
}

TEST_F(ReportHitsCommandTest, NarrowLeavesTheRecordThenShowsTheNewList) {
  leaves = shows = 0;
  app_.leave_record = CountLeave;
  app_.show_record = CountShow;
  platform_.ui.SetDialogHandler(
      SearchHitsDialog::kDialogId, [](platform::DialogModel& model) {
        auto& dialog = static_cast<SearchHitsDialog&>(model);
        for (size_t i = 0; i < dialog.lines().size(); ++i) {
          dialog.SetSelected(i, dialog.lines()[i] == "cat");
        }
        return true;
      });
  Find("cat [or] :film");
  ASSERT_EQ(db_.hit_list.list, (V{0, 2, 4}));
  leave_answer = false;  // the person chose to correct the record
  ReportHitsCommand(app_);
  EXPECT_EQ(db_.hit_list.list, (V{0, 2, 4}));
  EXPECT_EQ(shows, 0);
  leave_answer = true;
  ReportHitsCommand(app_);
  EXPECT_EQ(db_.hit_list.list, (V{0, 2}));
  // Leaving was asked both times, but the refusal stopped the first call before it narrowed or
  // showed anything.
  EXPECT_EQ(leaves, 2);
  EXPECT_EQ(shows, 1);
}

}  // namespace
}  // namespace lexora::search
