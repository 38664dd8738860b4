/*
 * Checks how synonym lists are taken apart, edited and written back, first on the dialog models
 * and then through the command that opens them. A list is one string of NUL-ended entries closed
 * by a further NUL, and an entry is a trigger followed by its expansion. SynonymsDialog works on
 * sorted items and writes the entries afresh, while WideSynonymsDialog edits the list as lines of
 * text. Edits stay in the dialog until BlockAfterOk gives the new block, which the caller must
 * store.
 */
#include "search/synonym_dialogs.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "search/synonym_entry.h"
#include "search/synonyms.h"
#include "shell/app_state.h"
#include "shell/word_lists.h"

namespace lexora::search {
namespace {

using namespace std::string_literals;

// The block is used as given, so the caller writes the closing NULs and needs the s suffix to keep
// them.
shell::WordList ListOf(std::string block, bool read_only = false) {
  shell::WordList list;
  list.block = std::move(block);
  list.read_only = read_only;
  return list;
}

std::vector<std::string> Triggers(const SynonymsDialog& dialog) {
  std::vector<std::string> triggers;
  for (const SynonymItem& item : dialog.items()) {
    triggers.push_back(item.trigger);
  }
  return triggers;
}

TEST(SynonymEntry, SplitsTheTriggerFromTheExpansionAsWritten) {
  struct Case {
    std::string entry, trigger, expansion;
  };
  // Blanks, commas, equals signs and the given separator are dropped before the trigger and
  // between it and the expansion. Within the expansion they stay, as the comma after lion shows.
  for (const Case& c : std::vector<Case>{
           {"car automobile motor", "car", "automobile motor"},
           {"\"big cat\" lion, \"tiger cat\"", "big cat",
            "lion, \"tiger cat\""},
           {"car = , auto", "car", "auto"},
           {"  ;car\tauto", "car", "auto"},
           {"car", "car", ""},
           {"car ", "car", ""},
           {"car;auto", "car", "auto"},  // the list separator
           {" , ", "", ""},
       }) {
    SynonymItem item = SplitSynonymEntry(c.entry, ';');
    EXPECT_EQ(item.trigger, c.trigger) << c.entry;
    EXPECT_EQ(item.expansion, c.expansion) << c.entry;
  }
  // The trigger is written in quotes, so one with a space reads back as a single trigger. The
  // space after it is there even without an expansion.
  EXPECT_EQ(SynonymEntry({"big cat", "lion tiger"}), "\"big cat\" lion tiger");
  EXPECT_EQ(SynonymEntry({"car", ""}), "\"car\" ");
}

class SynonymsDialogTest : public ::testing::Test {
 protected:
  SynonymsDialogTest() { app_.platform = platform_.platform(); }

  platform::HeadlessPlatform platform_;
  shell::AppState app_;
};

TEST_F(SynonymsDialogTest, ListsTriggersSortedAndKeepsEditsOnSelectAndOk) {
  SynonymsDialog dialog(
      ListOf("motor engine\0Car automobile motor\0bus coach\0car auto\0\0"s),
      ',');
  // Case is ignored in sorting; the two groups of car keep their order.
  EXPECT_EQ(Triggers(dialog),
            (std::vector<std::string>{"bus", "Car", "car", "motor"}));
  ASSERT_EQ(dialog.selection(), 0u);
  EXPECT_EQ(dialog.expansion_text(), "coach");

  dialog.SetExpansionText("omnibus");
  // Moving the selection first stores the pending text in the item being left, here "bus".
  dialog.Select(3);
  EXPECT_EQ(dialog.items()[0].expansion, "omnibus");
  EXPECT_EQ(dialog.expansion_text(), "engine");

  // Selecting without an edit changes nothing; an edit is cut to 255.
  dialog.Select(1);
  EXPECT_EQ(dialog.items()[3].expansion, "engine");
  dialog.SetExpansionText(std::string(300, 'x'));
  // The 300 characters were typed for item 1, "Car", and no Select followed, so BlockAfterOk has
  // to take in the pending edit itself.
  EXPECT_EQ(dialog.BlockAfterOk(), "\"bus\" omnibus\0\"Car\" "s +
                                       std::string(255, 'x') +
                                       "\0\"car\" auto\0\"motor\" engine\0\0"s);
}

TEST_F(SynonymsDialogTest, TheRewrittenListExpandsAsTheOldOne) {
  std::string block =
      "car automobile motor\0\"big cat\" lion, \"tiger cat\"\0"
      "car vehicle\0motor engine\0\0"s;
  app_.word_lists.synonyms = ListOf(block);
  struct Expect {
    uint32_t mode;
    std::string value;
    std::vector<std::string> values;
  };
  // The first group that fits decides. Regular mode looks at triggers, so "car" uses its first
  // group and not "car vehicle"; wider mode looks at whole groups, so "motor" is found in the car
  // group before its own. Sorting must therefore keep the two car groups in order.
  std::vector<Expect> expected = {
      {kSynonymsRegular, "car", {"car", "automobile", "motor"}},
      {kSynonymsRegular, "motor", {"motor", "engine"}},
      {kSynonymsRegular, "big cat", {"big cat", "lion", "tiger cat"}},
      {kSynonymsWider, "motor", {"car", "automobile", "motor"}},
      {kSynonymsWider, "vehicle", {"car", "vehicle"}},
      {kSynonymsWider, "tiger cat", {"big cat", "lion", "tiger cat"}},
  };
  for (const Expect& e : expected) {
    app_.settings.search_flags = e.mode;
    // Fixes the answers for the old list first, so the second loop compares against a proven base.
    ASSERT_EQ(ClauseValues(app_, e.value), e.values) << e.value;
  }
  SynonymsDialog dialog(*app_.word_lists.synonyms, ',');
  app_.word_lists.synonyms->block = dialog.BlockAfterOk();
  // Shows that the block really was rewritten; otherwise the second loop would prove nothing.
  EXPECT_NE(app_.word_lists.synonyms->block, block);
  for (const Expect& e : expected) {
    app_.settings.search_flags = e.mode;
    EXPECT_EQ(ClauseValues(app_, e.value), e.values) << e.value;
  }
}

TEST_F(SynonymsDialogTest, AddInsertsInOrderOrSelectsTheTriggerThere) {
  SynonymsDialog dialog(ListOf("bus coach\0motor engine\0\0"s), ',');
  // This edit of "bus" is still pending when the trigger is added, and must not end up in "car".
  dialog.SetExpansionText("omnibus");
  dialog.AddTrigger("car");
  EXPECT_EQ(Triggers(dialog),
            (std::vector<std::string>{"bus", "car", "motor"}));
  EXPECT_EQ(dialog.selection(), 1u);
  EXPECT_EQ(dialog.expansion_text(), "");
  EXPECT_EQ(dialog.items()[0].expansion, "omnibus");  // the edit was kept

  // The search for an existing trigger ignores case, so this selects "motor" and adds nothing.
  dialog.AddTrigger("MOTOR");
  EXPECT_EQ(dialog.items().size(), 3u);
  EXPECT_EQ(dialog.selection(), 2u);
  EXPECT_EQ(dialog.expansion_text(), "engine");
  dialog.AddTrigger("");
  EXPECT_EQ(dialog.items().size(), 3u);

  // Through the input box: its answer is cut to 32 characters; Cancel adds
  // nothing.
  platform_.ui.QueueInput(std::string(40, 'z'));
  dialog.PressAdd(app_);
  ASSERT_EQ(platform_.ui.input_boxes().size(), 1u);
  EXPECT_EQ(platform_.ui.input_boxes()[0].caption, "Add Synonym");
  EXPECT_EQ(platform_.ui.input_boxes()[0].prompt, "&Trigger:");
  EXPECT_EQ(dialog.items().back().trigger, std::string(32, 'z'));
  EXPECT_EQ(dialog.selection(), 3u);
  // The one queued answer is used up, so this box ends as Cancel.
  dialog.PressAdd(app_);
  EXPECT_EQ(dialog.items().size(), 4u);
}

TEST_F(SynonymsDialogTest, DeleteSelectsTheTriggerBeforeOrTheFirst) {
  SynonymsDialog dialog(ListOf("a 1\0b 2\0c 3\0\0"s), ',');
  dialog.Select(2);
  // The pending edit belongs to "c" and goes with it; the neighbour selected next must still show
  // "2".
  dialog.SetExpansionText("lost");
  dialog.PressDelete();
  EXPECT_EQ(Triggers(dialog), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(dialog.selection(), 1u);
  EXPECT_EQ(dialog.expansion_text(), "2");
  // Nothing stands before the first item, so the new first one, "b", is selected.
  dialog.Select(0);
  dialog.PressDelete();
  EXPECT_EQ(Triggers(dialog), std::vector<std::string>{"b"});
  EXPECT_EQ(dialog.selection(), 0u);
  dialog.PressDelete();
  EXPECT_TRUE(dialog.items().empty());
  EXPECT_FALSE(dialog.selection().has_value());
  EXPECT_FALSE(dialog.delete_enabled());
  // An empty list is the closing NUL alone.
  EXPECT_EQ(dialog.BlockAfterOk(), "\0"s);
}

TEST_F(SynonymsDialogTest, AReadOnlyListCannotBeChanged) {
  SynonymsDialog dialog(ListOf("a 1\0\0"s, /*read_only=*/true), ',');
  EXPECT_FALSE(dialog.ok_enabled());
  EXPECT_FALSE(dialog.add_enabled());
  EXPECT_FALSE(dialog.delete_enabled());
  // These calls are made although the buttons are disabled: the model itself has to refuse them,
  // and PressAdd must not even open its input box.
  dialog.AddTrigger("b");
  dialog.PressDelete();
  dialog.PressAdd(app_);
  EXPECT_EQ(Triggers(dialog), std::vector<std::string>{"a"});
  EXPECT_TRUE(platform_.ui.input_boxes().empty());

  WideSynonymsDialog wide(ListOf("a 1\0\0"s, /*read_only=*/true));
  EXPECT_FALSE(wide.ok_enabled());
  EXPECT_TRUE(WideSynonymsDialog(ListOf("a 1\0\0"s)).ok_enabled());
}

TEST_F(SynonymsDialogTest, TheWideDialogReplacesTheListOnlyWhenChanged) {
  WideSynonymsDialog dialog(ListOf("car auto\0two\rlines\0\0"s));
  // Entries are joined by CR LF, while the lone CR inside an entry is shown as it is.
  EXPECT_EQ(dialog.text(), "car auto\r\ntwo\rlines");
  EXPECT_FALSE(dialog.BlockAfterOk().has_value());
  // Setting the same text again doesn't count as a change, and no value tells the caller to keep
  // the old list.
  dialog.SetText(dialog.text());
  EXPECT_FALSE(dialog.BlockAfterOk().has_value());

  // CR LF, a lone LF and a lone CR all end a line, and empty lines are dropped, so "bus
  // coach\rtram" becomes two entries.
  dialog.SetText("car auto\r\n\r\n\nbus coach\rtram\n\"big cat\" lion");
  EXPECT_EQ(dialog.BlockAfterOk(),
            "car auto\0bus coach\0tram\0\"big cat\" lion\0\0"s);
  // Text without entries is still a change: it gives an empty list, not the missing value of an
  // unchanged one.
  dialog.SetText("\r\n");
  EXPECT_EQ(dialog.BlockAfterOk(), "\0"s);
  EXPECT_EQ(WideSynonymsDialog(ListOf("\0"s)).text(), "");
}

class ModifySynonymsTest : public SynonymsDialogTest {
 protected:
  // Fills the dialog that opens as a person would, then answers OK.
  void OnDialog(int id, std::function<void(platform::DialogModel&)> act) {
    // act is captured by value because the handler runs after OnDialog has returned.
    platform_.ui.SetDialogHandler(id, [act](platform::DialogModel& model) {
      act(model);
      return true;
    });
  }
};

TEST_F(ModifySynonymsTest, OpensTheDialogOfTheModeAndKeepsWhatOkGives) {
  app_.word_lists.synonyms = ListOf("car auto\0\0"s);
  // Handlers are set for both dialogs, so dialogs_run below shows which one the flags chose.
  OnDialog(SynonymsDialog::kDialogId, [](platform::DialogModel& model) {
    static_cast<SynonymsDialog&>(model).AddTrigger("bus");
  });
  OnDialog(WideSynonymsDialog::kDialogId, [](platform::DialogModel& model) {
    auto& wide = static_cast<WideSynonymsDialog&>(model);
    wide.SetText(wide.text() + "\r\ntram streetcar");
  });

  app_.settings.search_flags = kSynonymsRegular;
  ModifySynonymsCommand(app_);
  EXPECT_EQ(app_.word_lists.synonyms->block, "\"bus\" \0\"car\" auto\0\0"s);

  // With both bits set the wide dialog opens. It keeps the order of the lines, so the new entry
  // stays at the end.
  app_.settings.search_flags = kSynonymsWider | kSynonymsRegular;
  ModifySynonymsCommand(app_);
  EXPECT_EQ(app_.word_lists.synonyms->block,
            "\"bus\" \0\"car\" auto\0tram streetcar\0\0"s);
  EXPECT_EQ(platform_.ui.dialogs_run(),
            (std::vector<int>{SynonymsDialog::kDialogId,
                              WideSynonymsDialog::kDialogId}));
}

TEST_F(ModifySynonymsTest, CancelReadOnlyOrNoListLeaveEverythingAsItWas) {
  app_.settings.search_flags = 0;
  ModifySynonymsCommand(app_);  // no list: no dialog
  EXPECT_TRUE(platform_.ui.dialogs_run().empty());

  // Once there is a list a dialog opens, even with the synonym flags at 0.
  app_.word_lists.synonyms = ListOf("car auto\0\0"s);
  ModifySynonymsCommand(app_);  // headless: Cancel
  EXPECT_EQ(platform_.ui.dialogs_run().size(), 1u);
  EXPECT_EQ(app_.word_lists.synonyms->block, "car auto\0\0"s);

  // OK on a read-only list is disabled, whatever a view would send.
  app_.word_lists.synonyms->read_only = true;
  app_.settings.search_flags = kSynonymsWider;
  OnDialog(WideSynonymsDialog::kDialogId, [](platform::DialogModel& model) {
    static_cast<WideSynonymsDialog&>(model).SetText("changed");
  });
  ModifySynonymsCommand(app_);
  EXPECT_EQ(app_.word_lists.synonyms->block, "car auto\0\0"s);
}

}  // namespace
}  // namespace lexora::search
