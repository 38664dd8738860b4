/*
 * Tests the one-line search dialog, the history of commands behind it and the dialog for search
 * options. A headless platform stands in for the user: a handler set for a dialog id plays the
 * answer, and a dialog without a handler counts as cancelled. The history lives in the application
 * state as a block of text, which an accepted command changes and a cancelled one leaves alone.
 * Options travel as one flags word, which the options dialog takes apart into its settings and
 * builds anew on OK.
 */
#include "search/search_dialog.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "search/search_history.h"
#include "search/search_options.h"
#include "search/synonyms.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Both ends are included: Numbered(1, 20) gives twenty lines, "search 1" to "search 20".
Lines Numbered(int from, int to) {
  Lines lines;
  for (int i = from; i <= to; ++i)
    lines.push_back("search " + std::to_string(i));
  return lines;
}

TEST(SearchHistory, NewestFirstWithoutRepeatsAtMostTwenty) {
  EXPECT_EQ(HistoryWith({}, "cat"), Lines{"cat"});
  EXPECT_EQ(HistoryWith({"dog", "cat"}, "cow"), (Lines{"cow", "dog", "cat"}));
  // A command already there stays in its place.
  EXPECT_EQ(HistoryWith({"dog", "cat"}, "cat"), (Lines{"dog", "cat"}));
  // Case counts when looking for a repeat, so "Cat" is a new command beside "cat".
  EXPECT_EQ(HistoryWith({"dog", "cat"}, "Cat"), (Lines{"Cat", "dog", "cat"}));
  EXPECT_EQ(HistoryWith({"dog"}, ""), Lines{"dog"});

  // Twenty entries and a new one make 21, so the oldest, "search 20", drops off and "search 19"
  // becomes the last.
  Lines full = Numbered(1, 20);
  Lines after = HistoryWith(full, "new");
  ASSERT_EQ(after.size(), kSearchHistoryLength);
  EXPECT_EQ(after.front(), "new");
  EXPECT_EQ(after.back(), "search 19");
  // A longer list read from a file is cut to twenty as well.
  EXPECT_EQ(HistoryWith(Numbered(1, 25), "search 3"), Numbered(1, 20));
}

class SearchDialogTest : public ::testing::Test {
 protected:
  SearchDialogTest() {
    app_.platform = platform_.platform();
    app_.word_lists.searches.emplace();
    // The s suffix keeps the whole literal, zeros included; made from a plain char pointer, the
    // string would end after "dog". A zero ends each entry and one more ends the block, so this is
    // a history of two commands.
    app_.word_lists.searches->block = "dog\0cat [or] cow\0\0"s;
  }

  // Answers the Search dialog with `text`, remembering what it showed.
  void Answer(std::string text) {
    // The handler runs after Answer has returned, so it holds its own copy of the text. It notes
    // the history before OK, without the new command.
    platform_.ui.SetDialogHandler(
        SearchDialog::kDialogId, [this, text](platform::DialogModel& model) {
          auto& dialog = static_cast<SearchDialog&>(model);
          caption_ = dialog.caption();
          shown_ = dialog.history();
          dialog.SetText(text);
          return true;
        });
  }

  // Declared before app_, which uses its platform, so that it is destroyed after app_.
  platform::HeadlessPlatform platform_;
  shell::AppState app_;
  std::string caption_;
  Lines shown_;
};

TEST_F(SearchDialogTest, OkGivesTheTextAndMakesTheHistory) {
  app_.settings.search_flags = kSearchCommandLineDialog;
  Answer("author=smith");
  EXPECT_EQ(AskSearchCommand(app_, CombineOp::kNarrow), "author=smith");
  EXPECT_EQ(caption_, "Narrow the Hit List");
  EXPECT_EQ(shown_, (Lines{"dog", "cat [or] cow"}));
  EXPECT_EQ(SearchHistory(app_),
            (Lines{"author=smith", "dog", "cat [or] cow"}));

  struct Case {
    CombineOp op;
    std::string caption;
  };
  for (const Case& c : {Case{CombineOp::kFind, "Find Records"},
                        Case{CombineOp::kWiden, "Widen the Hit List"},
                        Case{CombineOp::kExclude, "Exclude Records"}}) {
    EXPECT_EQ(SearchDialogCaption(c.op), c.caption);
  }
}

TEST_F(SearchDialogTest, CancelAnEmptyTextOrTheOptionOffGiveNothing) {
  app_.settings.search_flags = kSearchCommandLineDialog;
  // No handler is set yet, so this is the cancelled dialog; it still counts as one of the two
  // dialogs run below.
  EXPECT_FALSE(AskSearchCommand(app_, CombineOp::kFind).has_value());
  Answer("");
  EXPECT_FALSE(AskSearchCommand(app_, CombineOp::kFind).has_value());
  EXPECT_EQ(SearchHistory(app_), (Lines{"dog", "cat [or] cow"}));
  EXPECT_EQ(platform_.ui.dialogs_run().size(), 2u);

  // Without the option the Search form asks, over the active database:
  // without one nothing is asked.
  app_.settings.search_flags = kSynonymsRegular | kSearchSaveCommands;
  Answer("cat");
  EXPECT_FALSE(AskSearchCommand(app_, CombineOp::kFind).has_value());
  EXPECT_EQ(platform_.ui.dialogs_run().size(), 2u);
}

TEST_F(SearchDialogTest, ArgumentsAreJoinedAndNeverOpenTheDialog) {
  app_.settings.search_flags = kSearchCommandLineDialog;
  Answer("asked");
  app_.interpreter.slots[0] = "title=";
  app_.interpreter.slots[1] = "cat";
  EXPECT_EQ(SearchCommandText(app_, CombineOp::kFind), "title=cat");
  // An argument that is present but empty still counts as given: the result is nothing, and the
  // dialog stays closed. It opens only further down, once both slots are unset.
  app_.interpreter.slots[0] = "";
  app_.interpreter.slots[1].reset();
  EXPECT_FALSE(SearchCommandText(app_, CombineOp::kFind).has_value());
  EXPECT_TRUE(platform_.ui.dialogs_run().empty());

  app_.interpreter.slots[0].reset();
  EXPECT_EQ(SearchCommandText(app_, CombineOp::kWiden), "asked");
  EXPECT_EQ(caption_, "Widen the Hit List");
}

TEST_F(SearchDialogTest, TheBoxTakesAtMost256CharactersAndPicksHistory) {
  SearchDialog dialog("Find Records", {"dog", "cat"});
  dialog.SetText(std::string(300, 'a'));
  EXPECT_EQ(dialog.text().size(), SearchDialog::kMaxText);
  dialog.PickHistory(1);
  EXPECT_EQ(dialog.text(), "cat");
  // The list has places 0 and 1, so a pick of 2 is ignored and the text stays.
  dialog.PickHistory(2);
  EXPECT_EQ(dialog.text(), "cat");
  EXPECT_EQ(dialog.HistoryAfterOk(), (Lines{"dog", "cat"}));
}

TEST(SearchOptionsDialog, ShowsTheSettingAndRebuildsItWhole) {
  struct Case {
    uint32_t flags;
    SynonymMode mode;
    uint32_t rebuilt;
  };
  // Synonyms are 0x0010 for regular and 0x0002 for wider; with both set, only 0x0002 is written
  // back. Bits without a setting in the dialog are dropped, such as 0xFF80 in the fourth case and
  // 0x0001 in the last.
  for (const Case& c : std::vector<Case>{
           {0x0000, SynonymMode::kOff, 0x0000},
           {0x0014, SynonymMode::kRegular, 0x0014},
           {0x0012, SynonymMode::kWider, 0x0002},  // Wider wins
           {0xFF80 | 0x0068, SynonymMode::kOff, 0x0068},
           {0x0001 | 0x0002 | 0x0004, SynonymMode::kWider, 0x0006},
       }) {
    SearchOptionsDialog dialog(c.flags);
    EXPECT_EQ(dialog.synonyms(), c.mode) << c.flags;
    EXPECT_EQ(dialog.SearchFlags(), c.rebuilt) << c.flags;
  }

  SearchOptionsDialog dialog(0);
  dialog.SetSynonyms(SynonymMode::kRegular);
  dialog.SetHighlightHitTerms(true);
  dialog.SetCursorOnFirstHit(true);
  dialog.SetSaveSearchCommands(true);
  dialog.SetCommandLineDialog(true);
  EXPECT_EQ(dialog.SearchFlags(), 0x007Cu);
  // Setting a mode replaces the former one: 0x007C loses 0x0010 and gains 0x0002, and the cursor
  // option takes away 0x0008, which leaves 0x0066.
  dialog.SetSynonyms(SynonymMode::kWider);
  dialog.SetCursorOnFirstHit(false);
  EXPECT_EQ(dialog.SearchFlags(), 0x0066u);
}

TEST(SearchOptionsCommand, OkReplacesTheSettingAndCancelKeepsIt) {
  platform::HeadlessPlatform platform;
  shell::AppState app;
  app.platform = platform.platform();
  app.settings.search_flags = 0x0114;
  SearchOptionsCommand(app);
  EXPECT_EQ(app.settings.search_flags, 0x0114u);

  platform.ui.SetDialogHandler(
      SearchOptionsDialog::kDialogId, [](platform::DialogModel& model) {
        auto& dialog = static_cast<SearchOptionsDialog&>(model);
        EXPECT_EQ(dialog.synonyms(), SynonymMode::kRegular);
        EXPECT_TRUE(dialog.highlight_hit_terms());
        EXPECT_FALSE(dialog.save_search_commands());
        dialog.SetSynonyms(SynonymMode::kOff);
        dialog.SetSaveSearchCommands(true);
        return true;
      });
  SearchOptionsCommand(app);
  // From 0x0114 the synonym bit 0x0010 is gone, 0x0020 for saving commands is new and 0x0004 for
  // highlighting stays. The bit 0x0100, which the cancelled run kept, is lost on OK.
  EXPECT_EQ(app.settings.search_flags, 0x0024u);
}

}  // namespace
}  // namespace lexora::search
