/*
 * Checks the search for duplicate records in the hit list, both through the Dedupe command and by
 * direct calls. Records are compared by selected parts, either by their characters or by their
 * indexed words, and equal ones form a group. The user is then asked what to do: Yes deletes all
 * but the first record of each group, while No marks every member and deletes nothing. The
 * scripted reply in app_.messages.reply_value must therefore be set before a run that finds
 * duplicates. Later tests cover refusals, stopping midway, a randomized comparison with a simple
 * model, and the dialog.
 */
#include "search/dedupe.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "search/dedupe_dialog.h"
#include "search/hit_list_marks.h"
#include "search/sort_commands.h"
#include "search/sort_fixture.h"
#include "shell/message_numbers.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

using V = std::vector<uint32_t>;

class DedupeTest : public SortFixture {
 protected:
  void SetUp() override {
    SortFixture::SetUp();
    SetStopwords("the and of");
  }

  // Returns only the messages shown since the last call, by moving seen_ up to the current count.
  // Code that reads ui().message_boxes() directly sees the whole history and does not move seen_.
  std::vector<unsigned> Messages() {
    std::vector<unsigned> ids = ui().message_ids(seen_);
    seen_ = ui().message_boxes().size();
    return ids;
  }
  V Marked() { return db_.hit_list.marked; }
  // A deleted record no longer has a positive offset, so this tells deletion apart from mere
  // removal from the hit list.
  bool Exists(uint32_t record) {
    return engine::RecordOffset(db_.offsets, record) > 0;
  }

  size_t seen_ = 0;
};

// The same list is deduped twice. Answering No marks all three copies, the first included, and
// leaves the list alone. Answering Yes deletes records 2 and 3, and only the survivor, record 0,
// stays marked.
TEST_F(DedupeTest, ThreeIdenticalRecordsAreOneGroup) {
  Add({{"Title", "Cat"}, {"Author", "Smith"}});
  Add({{"Title", "Dog"}, {"Author", "Smith"}});
  Add({{"Title", "Cat"}, {"Author", "Smith"}});
  Add({{"Title", "Cat"}, {"Author", "Smith"}});
  SetList({0, 1, 2, 3});
  app_.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(Run("Dedupe(\"\", 0)"));
  EXPECT_EQ(Messages(), (std::vector<unsigned>{shell::kMsgDuplicatesFound,
                                               shell::kMsgDuplicatesMarked}));
  EXPECT_NE(ui().lines().back().find("marked"), std::string::npos);
  EXPECT_EQ(Marked(), (V{0, 2, 3}));
  EXPECT_EQ(list(), (V{0, 1, 2, 3}));

  app_.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("Dedupe(\"\", 0)"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{shell::kMsgDuplicatesFound});
  EXPECT_EQ(list(), (V{0, 1}));
  EXPECT_EQ(Marked(), V{0});
  EXPECT_FALSE(Exists(2));
  EXPECT_FALSE(Exists(3));
  // The deleted records left the index with them.
  EXPECT_EQ(Records(Word("cat", "Title")), V{0});
  EXPECT_EQ(Records(Word("smith", "Author")), (V{0, 1}));
}

// Titles a (records 0, 2) and b (1, 3, 5) repeat while c does not. The message therefore says 2,
// the number of groups, although five records end up marked.
TEST_F(DedupeTest, TheMessageCountsGroups) {
  for (const char* title : {"a", "b", "a", "b", "c", "b"}) {
    Add({{"Title", title}});
  }
  SetList({0, 1, 2, 3, 4, 5});
  app_.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(Run("Dedupe(Title)"));
  ASSERT_EQ(ui().message_boxes().size(), 2u);
  EXPECT_NE(ui().message_boxes()[0].text.find("found 2 records"),
            std::string::npos);
  EXPECT_EQ(Marked(), (V{0, 1, 2, 3, 5}));
}

// With "the", "and" and "of" as stopwords, the first two titles both come down to cat and dog. The
// third has the extra word mouse and stays out of the group.
TEST_F(DedupeTest, IndexedWordsPassOverStopwordsPunctuationAndCase) {
  Add({{"Title", "The Cat and the Dog"}});
  Add({{"Title", "cat, DOG!"}});
  Add({{"Title", "Cat Dog Mouse"}});
  SetList({0, 1, 2});
  app_.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(Run("Dedupe(Title, 1)"));
  EXPECT_EQ(Marked(), (V{0, 1}));
  EXPECT_TRUE(app_.dedupe_indexed_words);
  // By characters they differ; the mode given last is remembered.
  ASSERT_TRUE(Run("Dedupe(Title, 0)"));
  EXPECT_EQ(Messages().back(), shell::kMsgNoDuplicates);
  EXPECT_TRUE(Marked().empty());
  EXPECT_FALSE(app_.dedupe_indexed_words);
}

TEST_F(DedupeTest, TheSelectionDecidesWhatIsCompared) {
  Add({{"Title", "x"}, {"Author", "a"}}, "Book", "One");
  Add({{"Title", "y"}, {"Author", "a"}}, "Book", "Two");
  // Author comes first here, so "x" is the first field's text as in records 0 and 3, but under
  // another field. By characters (First) groups all three; by indexed words it groups only 0 and
  // 3.
  Add({{"Author", "x"}, {"Title", "z"}}, "Paper", "one");
  Add({{"Title", "x"}, {"Author", "b"}}, "Paper", "Four");
  app_.messages.reply_value = shell::kBtnNo;
  const struct {
    const char* fields;
    const char* mode;
    // Expected marks. An empty set means no group: for Title with (Type), records 0 and 3 share
    // the title x but one is a Book and the other a Paper. A field that no record has compares as
    // equal everywhere, so all four are marked.
    V marked;
  } kCases[] = {
      {"(Type)", "0", {0, 1, 2, 3}},
      {"(Type)", "1", {0, 1, 2, 3}},
      {"(Name)", "0", {0, 2}},  // names compare without regard to case
      {"(Name)", "1", {0, 2}},
      {"(First)", "0", {0, 2, 3}},
      // An index term belongs to its field.
      {"(First)", "1", {0, 3}},
      {"Author", "0", {0, 1}},
      {"Title (Type)", "0", {}},
      {"Title (type)", "1", {}},
      {"Title Author", "0", {}},
      // A field's text in another field is another record.
      {"Title Author", "1", {}},
      {"NoSuchField", "0", {0, 1, 2, 3}},
  };
  for (const auto& c : kCases) {
    // Marks need no reset between rows, since each run clears the old ones even when it finds no
    // duplicates.
    SetList({0, 1, 2, 3});
    ASSERT_TRUE(
        Run(std::string("Dedupe(\"") + c.fields + "\", " + c.mode + ")"));
    EXPECT_EQ(Marked(), c.marked) << c.fields << " mode " << c.mode;
  }
}

TEST_F(DedupeTest, MarksAreClearedAndOnlyTheHitListIsExamined) {
  Add({{"Title", "same"}});
  Add({{"Title", "same"}});
  Add({{"Title", "other"}});
  Add({{"Title", "same"}});
  SetList({1, 2});
  MarkRecord(db_.hit_list, 2);
  // Record 3 is not in the hit list, yet its mark has to go as well. Its title also equals that of
  // record 1, which must not count while it is off the list.
  MarkRecord(db_.hit_list, 3);
  app_.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("Dedupe(Title)"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{shell::kMsgNoDuplicates});
  EXPECT_TRUE(Marked().empty());

  SetList({1, 3});
  ASSERT_TRUE(Run("Dedupe(Title)"));
  EXPECT_EQ(list(), V{1});
  // Record 0 has the same title but was not in the list, so it is neither compared nor deleted.
  EXPECT_TRUE(Exists(0));
  EXPECT_TRUE(Exists(1));
  EXPECT_FALSE(Exists(3));
}

// A refusal is silent: the command still reports success, but no message, mark or dialog appears.
// The hit list holds two equal records from the second case on, so only the state being tested can
// prevent a result.
TEST_F(DedupeTest, RefusedWithoutAChangeableDatabaseOrAHitList) {
  Add({{"Title", "a"}});
  Add({{"Title", "a"}});
  SetList({});
  ASSERT_TRUE(Run("Dedupe(Title)"));
  EXPECT_TRUE(Messages().empty());
  SetList({0, 1});
  db_.state_flags |= engine::kStateReadOnly;
  ASSERT_TRUE(Run("Dedupe(Title)"));
  EXPECT_TRUE(Messages().empty());
  // Cleared so that the shared flag alone causes the next refusals.
  db_.state_flags &= ~engine::kStateReadOnly;
  app_.run_flags |= shell::kRunShared;
  ASSERT_TRUE(Run("Dedupe(Title)"));
  // Refused before the dialog would ask.
  ASSERT_TRUE(Run("Dedupe()"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Marked().empty());
  EXPECT_TRUE(ui().dialogs_run().empty());
}

// The stop request comes at the fifth pump, while records are still being read. The earlier mark
// on record 4 survives, which shows that old marks are cleared only once that pass is complete.
TEST_F(DedupeTest, StoppingWhileSigningMarksAndDeletesNothing) {
  for (int i = 0; i < 10; ++i) Add({{"Title", "same"}});
  SetList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  MarkRecord(db_.hit_list, 4);
  int pumps = 0;
  ui().set_pump_callback([&] {
    if (++pumps == 5) app_.progress.stop = true;
  });
  app_.messages.reply_value = shell::kBtnYes;
  // Called directly rather than as a command, because the test needs the returned outcome.
  DedupeOutcome outcome = DedupeHitList(app_, db_, DedupeChoice{});
  EXPECT_FALSE(outcome.ran);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Marked(), V{4});
  EXPECT_EQ(list().size(), 10u);
}

// The source view flag must come out of the command as it went in, so both starting states are
// tried.
TEST_F(DedupeTest, TheSourceViewIsForTheDedupeAlone) {
  Add({{"Title", "a"}});
  SetList({0});
  SetSourceView(false);
  ASSERT_TRUE(Run("Dedupe(Title)"));
  EXPECT_EQ(db_.state_flags & engine::kStateSourceView, 0);
  SetSourceView(true);
  ASSERT_TRUE(Run("Dedupe(Title)"));
  EXPECT_NE(db_.state_flags & engine::kStateSourceView, 0);
}

// Groups found by signatures are the groups of records whose compared
// parts are equal, worked out by comparing every pair.
TEST_F(DedupeTest, GroupsAreThoseOfEqualContent) {
  // A fixed seed makes every run build the same records. Two types and five words for each of two
  // fields allow only 2 * 5 * 5 = 50 different contents, so 150 records are certain to repeat
  // some.
  std::mt19937 random(4711);
  const char* kWords[] = {"cat", "Cat", "dog", "the", "x"};
  const char* kTypes[] = {"Book", "Paper"};
  struct Content {
    std::string type, title, author;
  };
  std::vector<Content> contents;
  for (int i = 0; i < 150; ++i) {
    // Braces evaluate their elements from left to right, which keeps the order of the random draws
    // the same on every compiler.
    Content c{kTypes[random() % 2], kWords[random() % 5], kWords[random() % 5]};
    Add({{"Title", c.title}, {"Author", c.author}}, c.type);
    contents.push_back(c);
  }
  const struct {
    const char* fields;
    // Builds the text by which the model compares a record. The type is lowered because its case
    // does not matter, while "cat" and "Cat" remain different titles. No word contains '|', so
    // adjacent parts cannot run together.
    std::function<std::string(const Content&)> part;
  } kSelections[] = {
      {"",
       [](const Content& c) {
         return shell::ToLower(c.type) + "|" + c.title + "|" + c.author;
       }},
      {"Title", [](const Content& c) { return c.title; }},
      {"(Type) Author",
       [](const Content& c) {
         return shell::ToLower(c.type) + "|" + c.author;
       }},
  };
  app_.messages.reply_value = shell::kBtnNo;
  std::mt19937 pick(99);
  for (const auto& selection : kSelections) {
    V hits;
    for (uint32_t i = 0; i < contents.size(); ++i) {
      // Leaves out about a third of the records, so that groups must be formed from the hit list
      // and not from the whole database.
      if (pick() % 3 != 0) hits.push_back(i);
    }
    SetList(hits);
    ASSERT_TRUE(Run(std::string("Dedupe(\"") + selection.fields + "\", 0)"));
    std::map<std::string, int> counts;
    for (uint32_t r : hits) ++counts[selection.part(contents[r])];
    V expected;
    long groups = 0;
    for (uint32_t r : hits) {
      // Each member of a repeated group is expected, the first included, in hit list order.
      if (counts[selection.part(contents[r])] > 1) expected.push_back(r);
    }
    for (const auto& [part, n] : counts) groups += n > 1 ? 1 : 0;
    EXPECT_EQ(Marked(), expected) << selection.fields;
    ASSERT_FALSE(ui().message_boxes().empty());
    // With the answer No, the notice about marking is the last box and the question with the group
    // count is the one before it.
    EXPECT_NE(ui().message_boxes()[ui().message_boxes().size() - 2].text.find(
                  "found " + std::to_string(groups) + " records"),
              std::string::npos)
        << selection.fields;
  }
  // Deleting keeps exactly the first record of each group.
  SetList([&] {
    V all;
    for (uint32_t i = 0; i < contents.size(); ++i) all.push_back(i);
    return all;
  }());
  app_.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("Dedupe(Title)"));
  std::set<std::string> seen;
  V kept;
  for (uint32_t r = 0; r < contents.size(); ++r) {
    // insert reports true only for the first record with a title, which is the one that deletion
    // has to keep.
    if (seen.insert(contents[r].title).second) kept.push_back(r);
  }
  EXPECT_EQ(list(), kept);
}

TEST_F(DedupeTest, TheDialogGivesTheChoice) {
  Add({{"Title", "a"}, {"Author", "x"}});
  Add({{"Title", "a"}, {"Author", "y"}});
  SetList({0, 1});
  app_.messages.reply_value = shell::kBtnNo;
  // The handler plays the user, and its return value stands for OK (true) or Cancel (false). OK is
  // disabled between choosing a selection and picking a field, so an empty selection cannot be
  // confirmed.
  ui().SetDialogHandler(DedupeDialog::kDialogId, [](platform::DialogModel& m) {
    auto& dialog = static_cast<DedupeDialog&>(m);
    EXPECT_TRUE(dialog.checked(DedupeDialog::kAllFieldsButton));
    EXPECT_TRUE(dialog.checked(DedupeDialog::kCharactersButton));
    EXPECT_FALSE(dialog.field_list_enabled());
    dialog.SetChecked(DedupeDialog::kSelectionButton, true);
    EXPECT_FALSE(dialog.ok_enabled());
    const auto& fields = dialog.fields();
    auto title = std::find(fields.begin(), fields.end(), "Title");
    dialog.SetSelected(static_cast<size_t>(title - fields.begin()), true);
    EXPECT_TRUE(dialog.ok_enabled());
    dialog.SetChecked(DedupeDialog::kIndexedWordsButton, true);
    return true;
  });
  ASSERT_TRUE(Run("Dedupe()"));
  // The authors differ, so the two records match only if the dialog's choice of Title reached the
  // comparison.
  EXPECT_EQ(Marked(), (V{0, 1}));
  EXPECT_TRUE(app_.dedupe_indexed_words);

  ui().SetDialogHandler(DedupeDialog::kDialogId,
                        [](platform::DialogModel&) { return false; });
  // Cancelling must add no message, so the count is compared with the one before the run.
  size_t before = ui().message_boxes().size();
  ASSERT_TRUE(Run("Dedupe()"));
  EXPECT_EQ(ui().message_boxes().size(), before);
}

TEST(DedupeDialogTest, ChoiceFollowsTheControls) {
  DedupeDialog dialog({"(First)", "(Name)", "Title"}, true);
  EXPECT_TRUE(dialog.checked(DedupeDialog::kIndexedWordsButton));
  // The list takes no selection while all fields are chosen.
  dialog.SetSelected(2, true);
  EXPECT_FALSE(dialog.selected(2));
  EXPECT_TRUE(dialog.Choice().all());
  dialog.SetChecked(DedupeDialog::kSelectionButton, true);
  dialog.SetSelected(0, true);
  dialog.SetSelected(2, true);
  DedupeChoice choice = dialog.Choice();
  EXPECT_EQ(choice.names, (std::vector<std::string>{"(First)", "Title"}));
  EXPECT_TRUE(choice.indexed_words);
  // Going back to all fields overrides the rows selected earlier.
  dialog.SetChecked(DedupeDialog::kAllFieldsButton, true);
  EXPECT_TRUE(dialog.Choice().all());
}

// Parentheses stay part of a name, and leading, trailing or repeated white space yields no empty
// names.
TEST(SplitFieldNamesTest, NamesBetweenWhiteSpace) {
  EXPECT_EQ(SplitFieldNames("  Title\t(First)  Author "),
            (std::vector<std::string>{"Title", "(First)", "Author"}));
  EXPECT_TRUE(SplitFieldNames("").empty());
  EXPECT_TRUE(SplitFieldNames("   ").empty());
}

}  // namespace
}  // namespace lexora::search
