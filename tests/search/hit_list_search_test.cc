/*
 * Runs find, widen, narrow and exclude searches on a small indexed database and checks what
 * becomes of the hit list, its position and the stack of pushed lists. Searches go through
 * SearchHitList or SearchEveryDatabase, which call back a runner built on RunSearchCommand, so the
 * list handling meets real lookups. Where a search may find nothing, the answer to the question is
 * put in app_.messages.reply_value beforehand. The last two tests turn to the search dialog, first
 * its history alone and then the commands that open it.
 */
#include "search/hit_list_search.h"

#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "gtest/gtest.h"
#include "program/register_commands.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"
#include "search/search_dialog.h"
#include "search/search_fixture.h"

namespace lexora::search {
namespace {

using Records = std::vector<uint32_t>;

// At namespace scope because CountShow is a plain function and can't reach a fixture member.
int shows = 0;
bool CountShow(shell::AppState&, engine::DatabaseState&) {
  ++shows;
  return true;
}

class HitListSearchTest : public SearchTest {
 protected:
  void SetUp() override {
    BuildPetRecords(CountShow);
    // The counter outlives a single test, so each one has to start it from zero.
    shows = 0;
  }

  void Search(CombineOp op, const std::string& text) {
    SearchHitList(app_, db_, op, text, runner_);
  }

  engine::HitListState& hits() { return db_.hit_list; }

  // Supplies the fixture's definitions and reader, which the runner's signature doesn't carry.
  SearchRunner runner_ = [this](shell::AppState& app, engine::DatabaseState& db,
                                CombineOp op, std::string_view text) {
    RunSearchCommand(app, db, defs_, op, text, reader_);
  };
};

TEST_F(HitListSearchTest, FindStartsAtTheFirstHitAndDropsItsCopy) {
  Search(CombineOp::kFind, "dog");
  EXPECT_EQ(hits().list, (Records{0, 1, 5}));
  // Moved off the start so that the zero below shows a find resetting it.
  hits().position = 2;
  Search(CombineOp::kFind, "cat");
  EXPECT_EQ(hits().list, (Records{0, 2, 4}));
  EXPECT_EQ(hits().position, 0u);
  EXPECT_EQ(StackedCount(app_, hits()), 0);
  EXPECT_EQ(shows, 2);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(HitListSearchTest, NarrowingStaysOnTheRecordItStartedFrom) {
  Search(CombineOp::kFind, "cat");
  hits().position = 2;  // record 4
  Search(CombineOp::kWiden, "bird");
  EXPECT_EQ(hits().list, (Records{0, 2, 3, 4, 5}));
  // The position follows the record, not the index: record 4 was third in {0, 2, 4} and is fourth
  // once 3 and 5 join the list.
  EXPECT_EQ(hits().position, 3u);
  Search(CombineOp::kNarrow, "cat");
  EXPECT_EQ(hits().list, (Records{0, 2, 4}));
  EXPECT_EQ(hits().position, 2u);
}

TEST_F(HitListSearchTest, StackingAutomaticallyKeepsTheCopy) {
  app_.settings.view_flags |= kViewStackAutomatically;
  Search(CombineOp::kFind, "cat");
  EXPECT_EQ(StackedCount(app_, hits()), 0);  // nothing to copy at first
  Search(CombineOp::kExclude, "bird");
  // Record 2 matches "bird" too, so it is the one that drops out of {0, 2, 4}.
  EXPECT_EQ(hits().list, (Records{0, 4}));
  EXPECT_EQ(StackedCount(app_, hits()), 1);
  PopHitList(app_, hits());
  EXPECT_EQ(hits().list, (Records{0, 2, 4}));
}

TEST_F(HitListSearchTest, NoHitsAsksWhetherToReturn) {
  for (bool automatic : {false, true}) {
    SCOPED_TRACE(automatic);
    if (automatic) app_.settings.view_flags |= kViewStackAutomatically;
    ClearHitListStack(hits());
    Search(CombineOp::kFind, "dog");
    Search(CombineOp::kFind, "cat");
    // In automatic mode the finds above push copies of their own, so later counts are compared
    // with this number and not with zero.
    size_t stacked = StackedCount(app_, hits());

    app_.messages.reply_value = shell::kBtnNo;
    Search(CombineOp::kFind, "zebra");
    EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{421}));
    EXPECT_TRUE(hits().empty());
    // The copy pushed for the search goes in either mode; older ones stay.
    EXPECT_EQ(StackedCount(app_, hits()), stacked);

    // The list is empty at this point, so this find pushes nothing and the count taken above still
    // holds.
    Search(CombineOp::kFind, "cat");
    app_.messages.reply_value = shell::kBtnYes;
    Search(CombineOp::kNarrow, "zebra");
    EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{421}));
    EXPECT_EQ(hits().list, (Records{0, 2, 4}));
    EXPECT_EQ(StackedCount(app_, hits()), stacked);
  }
}

TEST_F(HitListSearchTest, NoQuestionWithoutACopy) {
  // A full manual stack refuses the copy: the empty result simply stays.
  Search(CombineOp::kFind, "cat");
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(PushHitList(app_, hits()));
  Search(CombineOp::kFind, "zebra");
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(hits().empty());
  // Neither the refused push nor the empty result takes an older copy off.
  EXPECT_EQ(StackedCount(app_, hits()), 100);
  // On an empty list the narrowing searches do nothing at all.
  shows = 0;
  Search(CombineOp::kWiden, "cat");
  EXPECT_TRUE(hits().empty());
  EXPECT_EQ(shows, 0);
}

TEST_F(HitListSearchTest, TheSearchInEveryDatabaseNeitherStacksNorAsks) {
  Search(CombineOp::kFind, "cat");
  // Without database windows the active database is the only one.
  SearchEveryDatabase(app_, CombineOp::kFind, "zebra", runner_);
  EXPECT_TRUE(hits().empty());
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(StackedCount(app_, hits()), 0);
  // The search for "zebra" left the list empty, so narrowing has nothing to keep although "cat"
  // has hits.
  SearchEveryDatabase(app_, CombineOp::kNarrow, "cat", runner_);
  EXPECT_TRUE(hits().empty());
}

TEST(SearchDialogHistory, OkPutsANewCommandOnTopOfTwentyAtMost) {
  std::vector<std::string> history;
  for (int i = 0; i < 20; ++i) history.push_back("q" + std::to_string(i));
  SearchDialog dialog("Find Records", history);
  dialog.SetText("q5");
  // A command already in the history leaves it as it is; "q5" doesn't move to the front.
  EXPECT_EQ(dialog.HistoryAfterOk(), history);
  dialog.SetText("new");
  std::vector<std::string> after = dialog.HistoryAfterOk();
  ASSERT_EQ(after.size(), 20u);
  EXPECT_EQ(after.front(), "new");
  // The new entry takes the front and the oldest, "q19", falls off the end.
  EXPECT_EQ(after.back(), "q18");
  dialog.SetText(std::string(300, 'x'));
  EXPECT_EQ(dialog.text().size(), 256u);
}

TEST_F(HitListSearchTest, TheCommandAsksThroughTheSearchDialog) {
  app_.settings.search_flags |= 0x40;
  // The length is explicit because the block contains NULs: each entry ends with one and another
  // closes the list. Without it the string would stop after "old".
  app_.word_lists.searches =
      shell::WordList{std::string("old\0\0", 5), "", false, 0};
  program::RegisterAllCommands(app_.interpreter.table);
  std::string caption;
  platform_.ui.SetDialogHandler(700, [&caption](platform::DialogModel& d) {
    auto& dialog = static_cast<SearchDialog&>(d);
    caption = dialog.caption();
    EXPECT_EQ(dialog.history(), (std::vector<std::string>{"old"}));
    dialog.SetText("cat");
    return true;
  });
  // Widen on an empty list asks nothing.
  commands::RunCommandText(app_, "Widen()");
  EXPECT_TRUE(caption.empty());
  commands::RunCommandText(app_, "SearchNarrow()");
  EXPECT_TRUE(caption.empty());
  // One record is enough to exclude from, so this time the dialog opens.
  hits().list = {1};
  commands::RunCommandText(app_, "SearchExclude()");
  EXPECT_EQ(caption, "Exclude Records");
  // The typed command goes in front of the old one: two entries of four bytes each and the closing
  // NUL make nine.
  EXPECT_EQ(app_.word_lists.searches->block, std::string("cat\0old\0\0", 9));
}

}  // namespace
}  // namespace lexora::search
