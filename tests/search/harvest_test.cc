#include "search/harvest.h"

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

// A field text with one button per caption; the buttons' commands do not
// matter here.
std::string ButtonText(const std::vector<std::string>& captions) {
  std::string text;
  for (const std::string& caption : captions) {
    text += '\x11' + caption + '\x7F' + "CheckButton(x, " + caption + ")\x10 ";
  }
  return text;
}

class HarvestTest : public SearchTest {
 protected:
  void SetUp() override {
    BuildPetRecords();
    program::RegisterAllCommands(app_.interpreter.table);

    db_.current_record.record_type = "Book";
    // Two Title fields, so that an occurrence picks the second.
    AddButtons("Title", {"red", "green", "blue"},
               {"red", std::nullopt, "blue"});
    AddButtons("Author", {"large"}, {"large"});
    AddButtons("Title", {"dark"}, {"dark"});
    AddButtons("Notes", {}, {});
    AddButtons("Text", {"cat", "bird", "dog"}, {"cat", "bird", std::nullopt});
  }

  void AddButtons(const std::string& name,
                  const std::vector<std::string>& captions,
                  const std::vector<std::optional<std::string>>& values) {
    records::FieldSlot slot;
    slot.def.id = Id(name);
    slot.editor->SetButtons(ButtonText(captions));
    for (size_t i = 0; i < values.size(); ++i) {
      slot.editor->SetButtonValue(i, values[i], "x");
    }
    db_.current_record.fields.push_back(std::move(slot));
  }

  std::string Gather(const std::string& fields, const std::string& joiner) {
    return GatherHarvestText(app_, db_.current_record, fields, joiner);
  }

  // The search text last logged.
  std::string Searched() {
    std::string log = app_.log.window->text();
    size_t at = log.rfind("Search for '");
    if (at == std::string::npos) return std::string();
    at += 12;
    return log.substr(at, log.find('\'', at) - at);
  }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }

  engine::HitListState& hits() { return db_.hit_list; }
};

TEST_F(HarvestTest, GathersTheValuesOfTheNamedFields) {
  struct Case {
    const char* fields;
    const char* joiner;
    std::string text;
  };
  const Case cases[] = {
      // The values that are set, in button order, joined.
      {"Title", " or ", "red or blue"},
      // Two field tokens in a row: nothing between their values.
      {"Title Author", " or ", "red or bluelarge"},
      {"Title,Author", "+", "red+bluelarge"},
      // Anything else stands for itself between spaces.
      {"Title [and] Author", ",", "red,blue [and] large"},
      {"cat", ",", " cat "},
      {"Missing Author", ",", " Missing large"},
      {"'two words' Author", ",", " two words large"},
      // An occurrence picks a later field of the name.
      {"Title[2]", ",", "dark"},
      {"{Title[2]}", ",", "dark"},
      // A word that only begins with a field's name is a word.
      {"Title* Author", ",", " Title* large"},
      {"Title[2 Author", ",", " Title[2 large"},
      // A field without set buttons gives nothing.
      {"Notes", ",", ""},
      {"", ",", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    EXPECT_EQ(Gather(c.fields, c.joiner), c.text);
  }
  // A long token is cut to 41 characters.
  std::string token(50, 'z');
  EXPECT_EQ(Gather(token, ","), " " + token.substr(0, 41) + " ");
}

TEST_F(HarvestTest, TheValuesGoWhenTheRecordIsShownAgain) {
  records::FieldSlot& title = db_.current_record.fields[0];
  title.editor->SetButtons(ButtonText({"red", "green", "blue"}));
  EXPECT_EQ(Gather("Title", ","), "");
  EXPECT_EQ(title.editor->buttons()[0].caption, "red");
}

TEST_F(HarvestTest, HarvestShowsTheText) {
  ASSERT_TRUE(Run("Harvest(Title, \" or \")"));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgText});
  EXPECT_EQ(LastMessageText(), "red or blue");
  // Both arguments are needed; an empty joiner is one.
  ASSERT_TRUE(Run("Harvest(Title) Harvest()"));
  EXPECT_TRUE(TakeMessages().empty());
  ASSERT_TRUE(Run("Harvest(Title, \"\")"));
  EXPECT_EQ(LastMessageText(), "redblue");
}

TEST_F(HarvestTest, TheSearchesUseTheGatheredText) {
  ASSERT_TRUE(Run("HarvestFind(Text, \" [or] \")"));
  EXPECT_EQ(Searched(), "cat [or] bird");
  EXPECT_EQ(hits().list, (Records{0, 2, 3, 4, 5}));

  ASSERT_TRUE(Run("HarvestNarrow(dog, \"\")"));
  EXPECT_EQ(Searched(), " dog ");
  EXPECT_EQ(hits().list, (Records{0, 5}));

  ASSERT_TRUE(Run("HarvestWiden(bird, \"\")"));
  EXPECT_EQ(hits().list, (Records{0, 2, 3, 5}));

  ASSERT_TRUE(Run("HarvestExclude(dog, \"\")"));
  EXPECT_EQ(hits().list, (Records{2, 3}));
  EXPECT_EQ(StackedCount(app_, hits()), 0);
  EXPECT_TRUE(TakeMessages().empty());

  // The cross reference leaves out the record it started from and keeps
  // the copy it stacked.
  hits().position = 0;  // record 2
  ASSERT_TRUE(Run("HarvestCrossRef(Text, \" [or] \")"));
  EXPECT_EQ(hits().list, (Records{0, 3, 4, 5}));
  EXPECT_EQ(StackedCount(app_, hits()), 1);
}

TEST_F(HarvestTest, ACrossReferenceTooLongDoesNothing) {
  hits().list = {0, 2, 4};
  // Three tokens of 30 characters gather 96.
  std::string word(30, 'w');
  ASSERT_TRUE(
      Run("HarvestCrossRef(" + word + " " + word + " " + word + ", \"\")"));
  EXPECT_EQ(Searched(), "");
  EXPECT_EQ(hits().list, (Records{0, 2, 4}));
  EXPECT_EQ(StackedCount(app_, hits()), 0);
  // One token of 80 is cut to 41, and with its spaces it fits.
  ASSERT_TRUE(Run("HarvestCrossRef(" + std::string(80, 'w') + ", \"\")"));
  EXPECT_EQ(Searched(), " " + std::string(41, 'w') + " ");
  EXPECT_EQ(StackedCount(app_, hits()), 1);
}

}  // namespace
}  // namespace lexora::search
