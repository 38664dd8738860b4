/*
 * Checks the cross-reference search, which takes the selected text or the word at the caret, looks
 * it up, and replaces the hit list with the other records that contain it. The fixture puts one
 * record with one field on display and hands CrossRefSearch a runner that counts its calls before
 * doing the real search, so a refusal shows as a count of zero. The old hit list goes onto a
 * stack, and the tests follow both the list and the stack depth. The last test goes through the
 * command interpreter instead and reads the search text from the log.
 */
#include "search/cross_ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "gtest/gtest.h"
#include "program/register_commands.h"
#include "search/hit_list_options.h"
#include "search/hit_list_stack.h"
#include "search/search_fixture.h"
#include "shell/message_numbers.h"

namespace lexora::search {
namespace {

using Records = std::vector<uint32_t>;

// Calls of runner_ since SetUp. Like leave_fails it outlives a single test, so SetUp has to reset
// both.
int runs = 0;
// Makes the leave_record hook refuse. The hook captures nothing, so it can only reach a variable
// of static storage such as this one.
bool leave_fails = false;

class CrossRefTest : public SearchTest {
 protected:
  void SetUp() override {
    BuildPetRecords();
    app_.leave_record = [](shell::AppState&, engine::DatabaseState&) {
      return !leave_fails;
    };
    runs = 0;
    leave_fails = false;
    ShowField("the black cat sat");
  }

  // The record on display: one field holding `text`, the current field.
  void ShowField(const std::string& text) {
    // Starting from a fresh CurrentRecord drops the old field and its editor, so a reference
    // obtained from Editor() must not be kept across this call.
    db_.current_record = records::CurrentRecord{};
    db_.current_record.record_type = "Book";
    records::FieldSlot slot;
    slot.def.id = Id("Text");
    slot.SetStoredText(text);
    db_.current_record.fields.push_back(std::move(slot));
  }
  editor::FieldEditor& Editor() { return *db_.current_record.fields[0].editor; }

  void CrossRef(const std::string& text) {
    CrossRefSearch(app_, db_, text, runner_);
  }

  engine::HitListState& hits() { return db_.hit_list; }

  SearchRunner runner_ = [this](shell::AppState& app, engine::DatabaseState& db,
                                CombineOp op, std::string_view text) {
    ++runs;
    RunSearchCommand(app, db, defs_, op, text, reader_);
  };
};

// The result has three outcomes: a text to search for, an empty text when the caret touches no
// word, and nullopt when there is no usable field or the text is too long. Anchor and caret may
// come in either order.
TEST_F(CrossRefTest, TheSelectionOrTheWordAroundTheCaret) {
  struct Case {
    size_t anchor;
    size_t caret;
    std::optional<std::string> text;
  };
  // "the black cat sat": "black" is 4..9, "cat" 10..13.
  const Case cases[] = {
      {11, 11, "cat"},    // inside a word
      {10, 10, "cat"},    // at its start
      {9, 9, "black"},    // at its end
      {0, 0, "the"},      // at the start of the text
      {17, 17, "sat"},    // at its end
      {6, 12, "ack ca"},  // a selection is taken as it is
      {12, 6, "ack ca"},
  };
  for (const Case& c : cases) {
    // Packs both positions into one number for the failure message: anchor 6 and caret 12 show as
    // 612.
    SCOPED_TRACE(c.anchor * 100 + c.caret);
    Editor().SetSelection(c.anchor, c.caret);
    EXPECT_EQ(SelectedCrossRefText(app_, db_), c.text);
  }
  // Between two blanks there is no word: the text is empty.
  ShowField("a  b");
  Editor().SetSelection(2, 2);
  EXPECT_EQ(SelectedCrossRefText(app_, db_), std::string());

  // 73 characters are taken, 74 are too many.
  std::string word(73, 'w');
  ShowField(word + " x");
  Editor().SetSelection(5, 5);
  EXPECT_EQ(SelectedCrossRefText(app_, db_), word);
  ShowField(word + "w x");
  Editor().SetSelection(5, 5);
  EXPECT_EQ(SelectedCrossRefText(app_, db_), std::nullopt);
  // So is a field that is not there.
  db_.current_record.current_field = 3;
  EXPECT_EQ(SelectedCrossRefText(app_, db_), std::nullopt);
}

// Record 2 contains "bird" too but is missing from the result, because it was on display when the
// search began. Records 3 and 5 were not in the old list, so the search is not narrowed to it.
TEST_F(CrossRefTest, StacksAndLeavesOutTheRecordItStartedFrom) {
  for (bool automatic : {false, true}) {
    SCOPED_TRACE(automatic);
    if (automatic) {
      app_.settings.view_flags |= kViewStackAutomatically;
    } else {
      app_.settings.view_flags &= ~kViewStackAutomatically;
    }
    ClearHitListStack(hits());
    hits().list = {0, 2, 4};  // cat
    hits().position = 1;      // record 2, "cat bird"
    CrossRef("bird");
    EXPECT_EQ(hits().list, (Records{3, 5}));
    EXPECT_EQ(hits().position, 0u);
    // Unlike Find, the copy stays in either mode.
    EXPECT_EQ(StackedCount(app_, hits()), 1);
    EXPECT_TRUE(TakeMessages().empty());
    ASSERT_TRUE(PopHitList(app_, hits()));
    EXPECT_EQ(hits().list, (Records{0, 2, 4}));
    EXPECT_EQ(hits().position, 1u);
  }
}

// Record 0 is the starting point and the only match, so leaving it out empties the result. Yes
// pops the old list and the stack is empty again; No keeps the empty list, and the old one stays
// stacked.
TEST_F(CrossRefTest, NothingLeftAsksWhetherToReturn) {
  // Only the record it started from has both words.
  for (uint16_t answer : {shell::kBtnYes, shell::kBtnNo}) {
    SCOPED_TRACE(answer);
    ClearHitListStack(hits());
    hits().list = {0, 2, 4};
    hits().position = 0;
    app_.messages.reply_value = answer;
    CrossRef("cat [and] dog");
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgNoHits});
    if (answer == shell::kBtnYes) {
      EXPECT_EQ(hits().list, (Records{0, 2, 4}));
      EXPECT_EQ(StackedCount(app_, hits()), 0);
    } else {
      EXPECT_TRUE(hits().empty());
      EXPECT_EQ(StackedCount(app_, hits()), 1);
    }
  }
  // A search that finds nothing at all asks too.
  hits().list = {0, 2, 4};
  app_.messages.reply_value = shell::kBtnYes;
  CrossRef("zebra");
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgNoHits});
  EXPECT_EQ(hits().list, (Records{0, 2, 4}));
}

TEST_F(CrossRefTest, RefusedWithoutAListARecordOrRoom) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"empty list", [this] { hits().list.clear(); }},
      {"no record shown",
       [this] { db_.current_record = records::CurrentRecord{}; }},
      {"full manual stack",
       [this] {
         // Fills the stack to its limit of 100 lists, so the search has no room to save the
         // current one.
         for (int i = 0; i < 100; ++i) ASSERT_TRUE(PushHitList(app_, hits()));
       }},
      {"record not left", [] { leave_fails = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearHitListStack(hits());
    ShowField("cat");
    leave_fails = false;
    hits().list = {0, 2, 4};
    c.arrange();
    // Taken after arrange(), which may itself clear the list or fill the stack; only changes made
    // by the search count.
    Records before = hits().list;
    int stacked = StackedCount(app_, hits());
    CrossRef("bird");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(hits().list, before);
    EXPECT_EQ(StackedCount(app_, hits()), stacked);
  }
  // An empty text does nothing either.
  hits().list = {0, 2, 4};
  CrossRef("");
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(CrossRefTest, TheCommandTakesItsArgumentOrTheSelection) {
  program::RegisterAllCommands(app_.interpreter.table);
  // Returns the text of the latest search in the log, or an empty string if there is none. The 12
  // skipped characters are the length of "Search for '", and the text runs to the next quote.
  auto searched = [this] {
    std::string log = app_.log.window->text();
    size_t at = log.rfind("Search for '");
    if (at == std::string::npos) return std::string();
    at += 12;
    return log.substr(at, log.find('\'', at) - at);
  };
  hits().list = {0, 2, 4};
  Editor().SetSelection(11, 11);
  ASSERT_TRUE(commands::RunCommandText(app_, "ViewCrossRef()"));
  EXPECT_EQ(searched(), "cat");
  EXPECT_EQ(StackedCount(app_, hits()), 1);

  // An argument is cut to 73 characters.
  hits().list = {0, 2, 4};
  std::string word(80, 'q');
  ASSERT_TRUE(commands::RunCommandText(app_, "CrossRef(" + word + ")"));
  EXPECT_EQ(searched(), word.substr(0, 73));

  // A selection of 74 searches nothing.
  ShowField(word);
  // Without clearing, searched() would find the entry of the previous command and hide the fact
  // that nothing ran.
  app_.log.window->Clear();
  hits().list = {0, 2, 4};
  Editor().SetSelection(0, 74);
  ASSERT_TRUE(commands::RunCommandText(app_, "CrossReference()"));
  EXPECT_EQ(searched(), "");
}

}  // namespace
}  // namespace lexora::search
