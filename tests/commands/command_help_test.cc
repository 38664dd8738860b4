#include "commands/command_help.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "commands/command_table.h"
#include "program/register_commands.h"
#include "shell/text.h"

namespace lexora::commands {
namespace {

// The command table as the programs build it.
class CommandHelpTest : public ::testing::Test {
 protected:
  void SetUp() override { program::RegisterAllCommands(table_); }

  CommandTable table_;
};

TEST_F(CommandHelpTest, EveryRegisteredCommandHasItsRow) {
  ASSERT_FALSE(table_.rows().empty());
  for (const CommandRow& row : table_.rows()) {
    const CommandHelp* help = FindCommandHelp(row.name);
    ASSERT_NE(help, nullptr) << "no help for " << row.name;
    EXPECT_STREQ(help->name, row.name) << "spelt as registered";
  }
}

TEST_F(CommandHelpTest, NoRowForACommandThatIsNotRegistered) {
  for (const CommandHelp& help : CommandHelpRows()) {
    EXPECT_NE(table_.Find(help.name), nullptr)
        << help.name << " has help but is not a command";
  }
}

TEST(CommandHelpRowsTest, SortedForTheCaseBlindSearch) {
  std::span<const CommandHelp> rows = CommandHelpRows();
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LT(shell::CompareNoCase(rows[i - 1].name, rows[i].name), 0)
        << rows[i - 1].name << " before " << rows[i].name;
  }
}

TEST(CommandHelpRowsTest, LookupIgnoresCaseAndKnowsNoOtherName) {
  struct Case {
    const char* name;
    const char* found;  // nullptr: no row
  };
  const Case cases[] = {
      {"find", "Find"},
      {"FINDALLRECORDS", "FindAllRecords"},
      {"backtrack", "Backtrack"},            // the first row
      {"WINDOWTILEVERT", "WindowTileVert"},  // the last row
      {"fileexit$", "FileExit$"},
      {"FileExit", nullptr},
      {"Fin", nullptr},
      {"Findx", nullptr},
      {"Find ", nullptr},
      {"", nullptr},
      {"Aardvark", nullptr},  // before the first row
      {"Zzz", nullptr},       // after the last row
      {"Sorting", nullptr},   // a command the program does not have
  };
  for (const Case& c : cases) {
    const CommandHelp* help = FindCommandHelp(c.name);
    if (c.found == nullptr) {
      EXPECT_EQ(help, nullptr) << c.name;
    } else {
      ASSERT_NE(help, nullptr) << c.name;
      EXPECT_STREQ(help->name, c.found);
    }
  }
}

// Whether a synopsis is its name, "(", arguments with square brackets
// nested properly inside, and a final ")".
bool WellFormedSynopsis(std::string_view name, std::string_view synopsis) {
  std::string open = std::string(name) + "(";
  if (synopsis.substr(0, open.size()) != open) return false;
  std::string pending = "(";
  for (size_t i = open.size(); i < synopsis.size(); ++i) {
    char c = synopsis[i];
    if (pending.empty()) return false;  // something after the final ")"
    if (c == '(' || c == '[') {
      pending.push_back(c);
    } else if (c == ')' || c == ']') {
      if (pending.back() != (c == ')' ? '(' : '[')) return false;
      pending.pop_back();
    }
  }
  return pending.empty();
}

TEST(CommandHelpRowsTest, SynopsisCheckCatchesBrokenForms) {
  EXPECT_TRUE(WellFormedSynopsis("FileClose", "FileClose()"));
  EXPECT_TRUE(WellFormedSynopsis("FileOpen", "FileOpen([path, [read_only]])"));
  EXPECT_FALSE(WellFormedSynopsis("FileOpen", "Open([path])"));
  EXPECT_FALSE(WellFormedSynopsis("Find", "Find [query]"));
  EXPECT_FALSE(WellFormedSynopsis("Find", "Find([query)]"));
  EXPECT_FALSE(WellFormedSynopsis("Find", "Find([query]"));
  EXPECT_FALSE(WellFormedSynopsis("Find", "Find(query))"));
  EXPECT_FALSE(WellFormedSynopsis("Find", "Find(query) x"));
}

TEST(CommandHelpRowsTest, SynopsisIsTheCallFormOfItsOwnName) {
  for (const CommandHelp& help : CommandHelpRows()) {
    EXPECT_TRUE(WellFormedSynopsis(help.name, help.synopsis))
        << help.name << ": " << help.synopsis;
  }
}

// The printer wraps the texts itself: a tab, a line break or a byte outside
// ASCII would come out wrong on a terminal.
bool PrintableAscii(std::string_view text) {
  for (char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

TEST(CommandHelpRowsTest, TextsArePlainPrintableAscii) {
  for (const CommandHelp& help : CommandHelpRows()) {
    EXPECT_TRUE(PrintableAscii(help.synopsis)) << help.name;
    EXPECT_FALSE(std::string_view(help.text).empty()) << help.name;
    EXPECT_TRUE(PrintableAscii(help.text)) << help.name;
  }
}

// A text that calls a command the same as another promises that both run
// one handler.
TEST_F(CommandHelpTest, AnAliasIsTheSameCommandAsTheOneItNames) {
  constexpr std::string_view kSameAs = "Same as ";
  int aliases = 0;
  for (const CommandHelp& help : CommandHelpRows()) {
    std::string_view text = help.text;
    if (text.substr(0, kSameAs.size()) != kSameAs) continue;
    ++aliases;
    size_t end = kSameAs.size();
    while (end < text.size() && shell::IsNameChar(text[end])) ++end;
    std::string target(text.substr(kSameAs.size(), end - kSameAs.size()));
    const CommandRow* alias = table_.Find(help.name);
    const CommandRow* original = table_.Find(target);
    ASSERT_NE(alias, nullptr) << help.name;
    ASSERT_NE(original, nullptr) << help.name << " names " << target;
    EXPECT_EQ(alias->handler, original->handler)
        << help.name << " is not the same as " << target;
  }
  EXPECT_GT(aliases, 0);
}

TEST_F(CommandHelpTest, ExclusiveCommandsSayTheyAreRefusedInSharedMode) {
  for (const CommandRow& row : table_.rows()) {
    if ((row.flags & kCommandExclusive) == 0) continue;
    const CommandHelp* help = FindCommandHelp(row.name);
    ASSERT_NE(help, nullptr) << row.name;
    EXPECT_NE(std::string_view(help->text).find("shared mode"),
              std::string_view::npos)
        << row.name;
  }
}

}  // namespace
}  // namespace lexora::commands
