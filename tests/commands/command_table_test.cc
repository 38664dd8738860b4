#include "commands/command_table.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/control_commands.h"
#include "commands/log_commands.h"
#include "shell/text.h"

namespace lexora::commands {
namespace {

void One(shell::AppState&) {}
void Two(shell::AppState&) {}

// Two rows share menu 1109, two have no menu, and "Find" is the start of "FindAll"; the tests
// below depend on each of these.
const CommandRow kRows[] = {
    {"Spell", 1109, 0, &One},
    {"editspell", 1109, 0, &Two},
    {"Zed", kNoMenu, kCommandHidden, &One},
    {"FindAll", kNoMenu, 0, &Two},
    {"Find", 1201, 0, &One},
    {"_Under", 7, 0, &One},
};

TEST(CommandTableTest, SealSortsCaseBlind) {
  CommandTable table;
  table.Add(kRows);
  table.Seal();
  std::string order;
  for (const CommandRow& row : table.rows())
    order += std::string(row.name) + " ";
  // '_' sorts before the letters once they are lower-cased.
  EXPECT_EQ(order, "_Under editspell Find FindAll Spell Zed ");
}

TEST(CommandTableTest, FindIgnoresCase) {
  CommandTable table;
  table.Add(kRows);
  table.Seal();
  struct Case {
    const char* name;
    const char* found;  // nullptr: not found
  };
  // A name must match as a whole: "Fin" is only the start of one, "FindAllx" runs past one, and
  // the space in "Zed " counts as a character.
  const Case cases[] = {
      {"find", "Find"},     {"FINDALL", "FindAll"}, {"EditSpell", "editspell"},
      {"_under", "_Under"}, {"Fin", nullptr},       {"FindAllx", nullptr},
      {"", nullptr},        {"Zed ", nullptr},
  };
  for (const Case& c : cases) {
    const CommandRow* row = table.Find(c.name);
    if (c.found == nullptr) {
      EXPECT_EQ(row, nullptr) << c.name;
    } else {
      ASSERT_NE(row, nullptr) << c.name;
      EXPECT_STREQ(row->name, c.found);
    }
  }
}

TEST(CommandTableTest, NamesLongerThanTwentyOneNeverMatch) {
  // A to U is 21 letters, the longest name a row may have; the lookup with V added has 22 and
  // finds nothing.
  const CommandRow rows[] = {{"ABCDEFGHIJKLMNOPQRSTU", kNoMenu, 0, &One}};
  CommandTable table;
  table.Add(rows);
  table.Seal();
  EXPECT_NE(table.Find("abcdefghijklmnopqrstu"), nullptr);
  EXPECT_EQ(table.Find("ABCDEFGHIJKLMNOPQRSTUV"), nullptr);
}

TEST(CommandTableTest, FindByMenuTakesTheFirstRowInTableOrder) {
  CommandTable table;
  table.Add(kRows);
  table.Seal();
  ASSERT_NE(table.FindByMenu(1109), nullptr);
  // "Spell" was added first, but sorting puts "editspell" ahead of it, and the sorted order
  // decides.
  EXPECT_STREQ(table.FindByMenu(1109)->name, "editspell");
  EXPECT_STREQ(table.FindByMenu(1201)->name, "Find");
  EXPECT_EQ(table.FindByMenu(1110), nullptr);
  // FindAll and Zed carry kNoMenu, yet asking for that value must not return either of them.
  EXPECT_EQ(table.FindByMenu(kNoMenu), nullptr);
}

TEST(CommandTableDeathTest, ProgrammingErrorsStopTheProgram) {
  const CommandRow twice[] = {{"Find", kNoMenu, 0, &One},
                              {"FIND", kNoMenu, 0, &Two}};
  // Names that differ only in case are the same name. The clash stops the program once both rows
  // are in and the table is sealed, and the message gives the second spelling.
  EXPECT_DEATH(
      {
        CommandTable table;
        table.Add(twice);
        table.Seal();
      },
      "added twice: 'FIND'");
  // This name has 22 letters. Add refuses it by itself, without waiting for Seal, and the same
  // holds for the row without a handler below.
  const CommandRow long_name[] = {{"ABCDEFGHIJKLMNOPQRSTUV", kNoMenu, 0, &One}};
  EXPECT_DEATH(CommandTable().Add(long_name), "longer than 21");
  const CommandRow no_handler[] = {{"Find", kNoMenu, 0, nullptr}};
  EXPECT_DEATH(CommandTable().Add(no_handler), "without a handler");
}

TEST(CommandTableTest, ControlCommandRows) {
  CommandTable table;
  RegisterControlCommands(table);
  table.Seal();
  struct Case {
    const char* name;
    int menu;
    uint16_t flags;
  };
  const Case cases[] = {
      {"Repeat", 1991, 0},
      {"UserCommand", 1986, kCommandHidden},
      {"HelpAbout", 1704, 0},
      {"FileExit$", 1013, kCommandHidden},
      {"SetTitle", kNoMenu, kCommandHidden},
      {"EditSpell", 1109, 0},
      {"Spell", 1109, 0},
      {"SpellOptions", 1130, 0},
      {"IfStatus", kNoMenu, 0},
  };
  for (const Case& c : cases) {
    const CommandRow* row = table.Find(c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->menu, c.menu) << c.name;
    EXPECT_EQ(row->flags, c.flags) << c.name;
  }
  // This pins the number of control commands, so adding or removing one in RegisterControlCommands
  // means changing it here.
  EXPECT_EQ(table.rows().size(), 20u);
}

TEST(CommandTableTest, SubsystemRowsSealTogether) {
  CommandTable table;
  RegisterControlCommands(table);
  commands::RegisterLogCommands(table);
  table.Seal();
  EXPECT_NE(table.Find("logon"), nullptr);
  EXPECT_NE(table.Find("Repeat"), nullptr);
}

}  // namespace
}  // namespace lexora::commands
