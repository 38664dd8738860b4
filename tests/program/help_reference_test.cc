/*
 * Checks the help pages made from the program's own command, function and menu tables. The fixture
 * registers all commands in a table; the tests build pages as strings and search them for
 * sections, links and text. Because they walk the same tables the pages are made from, a command
 * or function added without its help text fails here. The last test follows the Help contexts to
 * their pages, whether generated or read from the help directory.
 */
#include "program/help_reference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_help.h"
#include "commands/command_table.h"
#include "evaluator/function_help.h"
#include "evaluator/functions.h"
#include "program/register_commands.h"
#include "shell/help.h"
#include "shell/windows/main_menu.h"

namespace lexora::program {
namespace {

class HelpReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllCommands(table_); }

  commands::CommandTable table_;
};

// The section of `id` in a page, up to its end; empty when it has none.
std::string SectionOf(const std::string& html, const std::string& id) {
  // The closing quote makes the match exact, so "Find" does not land on the section of
  // "FindRecno". The id has to be given as it stands in the page, already escaped.
  size_t start = html.find("<section id=\"" + id + "\">");
  if (start == std::string::npos) return std::string();
  // Without an end tag, find gives npos and the length becomes huge, which substr cuts to the end
  // of the page.
  return html.substr(start, html.find("</section>", start) - start);
}

TEST_F(HelpReferenceTest, EveryRegisteredCommandHasItsEntry) {
  std::string page = CommandReferencePage(table_);
  // With an empty table the loop would check nothing and still pass.
  ASSERT_FALSE(table_.rows().empty());
  for (const commands::CommandRow& row : table_.rows()) {
    std::string section = SectionOf(page, HtmlText(row.name));
    ASSERT_FALSE(section.empty()) << row.name;
    const commands::CommandHelp* help = commands::FindCommandHelp(row.name);
    ASSERT_NE(help, nullptr) << row.name;
    // The page holds escaped text, so the help text must go through HtmlText too before it is
    // looked for.
    EXPECT_NE(section.find(HtmlText(help->synopsis)), std::string::npos)
        << row.name;
    EXPECT_NE(section.find(HtmlText(help->text)), std::string::npos)
        << row.name;
  }
}

TEST_F(HelpReferenceTest, EntriesSayHowACommandIsReached) {
  std::string page = CommandReferencePage(table_);
  EXPECT_NE(SectionOf(page, "Find").find("Menu: Search &gt; Find. Key: F5."),
            std::string::npos);
  EXPECT_NE(SectionOf(page, "FileReindex")
                .find("Refused while the database is shared."),
            std::string::npos);
  EXPECT_NE(SectionOf(page, "FindRecno").find("Not listed"), std::string::npos);
  // The key sends the first command of its number; an alias is reached by
  // name only.
  EXPECT_EQ(SectionOf(page, "SearchFind").find("Key:"), std::string::npos);
  EXPECT_EQ(SectionOf(page, "Cd").find("class=\"facts\""), std::string::npos);
}

TEST_F(HelpReferenceTest, EveryFunctionHasItsEntryWithItsArguments) {
  std::string page = FunctionReferencePage();
  for (const evaluator::Function& function : evaluator::FunctionTable()) {
    std::string section = SectionOf(page, std::string(function.name));
    ASSERT_FALSE(section.empty()) << function.name;
    const evaluator::FunctionHelp* help =
        evaluator::FindFunctionHelp(function.name);
    ASSERT_NE(help, nullptr) << function.name;
    EXPECT_NE(section.find(HtmlText(help->text)), std::string::npos)
        << function.name;
  }
  EXPECT_NE(SectionOf(page, "AddDays").find("AddDays(date, number)"),
            std::string::npos);
  // A function without arguments still shows its empty parentheses, and the tags make sure nothing
  // else stands beside them.
  EXPECT_NE(SectionOf(page, "Date").find("<code>Date()</code>"),
            std::string::npos);
}

TEST_F(HelpReferenceTest, IndexLinksEveryCommandAndFunction) {
  std::string page = TopicIndexPage(table_);
  for (const commands::CommandRow& row : table_.rows()) {
    // The part after # has to equal the section id that the command page uses, hence the same
    // HtmlText call on the name.
    EXPECT_NE(page.find("href=\"commands.html#" + HtmlText(row.name) + "\""),
              std::string::npos)
        << row.name;
  }
  for (const evaluator::Function& function : evaluator::FunctionTable()) {
    EXPECT_NE(
        page.find("href=\"functions.html#" + std::string(function.name) + "\""),
        std::string::npos)
        << function.name;
  }
  // Alphabetical, case ignored: Abs comes before Autodial before Backtrack.
  size_t abs = page.find(">Abs<");
  size_t autodial = page.find(">Autodial<");
  size_t backtrack = page.find(">Backtrack<");
  EXPECT_LT(abs, autodial);
  EXPECT_LT(autodial, backtrack);
}

TEST(HtmlTextTest, EscapesMarkupAndConvertsToUtf8) {
  // The ampersand must not be escaped after the others, or &lt; would become &amp;lt;.
  EXPECT_EQ(HtmlText("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
  // Bytes 93 and 94 are curly quotes in Windows-1252 but control characters in Latin-1, so this
  // case tells the two apart.
  EXPECT_EQ(HtmlText("caf\xE9 \x93q\x94"),
            "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D");
}

// Collects the command numbers depth first, an entry before its submenu, which is the order the
// menu page is expected to list them in. Entries of other kinds add no number, but their submenus
// are still walked.
void AppendCommandItems(std::span<const shell::MenuEntry> entries,
                        std::vector<int>* menus) {
  for (const shell::MenuEntry& entry : entries) {
    if (entry.kind == shell::MenuEntry::Kind::kCommand) {
      menus->push_back(entry.menu);
    }
    AppendCommandItems(entry.submenu, menus);
  }
}

TEST_F(HelpReferenceTest, MenuPageListsEachItemWithItsCommand) {
  for (const shell::TopMenu& menu : shell::MainMenu()) {
    std::string html =
        MenuPage(table_, menu, "<h1>x</h1>\n<!-- menu items -->\n<h2>y</h2>");
    EXPECT_EQ(html.find("<!-- menu items -->"), std::string::npos);
    // The list must begin right where the marker stood, straight after the heading and its line
    // break.
    EXPECT_EQ(html.find("<h1>x</h1>\n<dl"), 0u) << MenuPageFile(menu);
    std::vector<int> menus;
    AppendCommandItems(menu.entries, &menus);
    size_t last = 0;
    for (int number : menus) {
      const commands::CommandRow* row = table_.FindByMenu(number);
      // A menu number that no registered command answers to has no link to look for.
      if (row == nullptr) continue;
      size_t at =
          html.find("href=\"commands.html#" + HtmlText(row->name) + "\"");
      ASSERT_NE(at, std::string::npos) << row->name;
      // find returns the first link to a command, so this also fails when one menu holds the same
      // command twice: the second time, the position is not past the last one.
      EXPECT_GT(at, last) << row->name << " out of the menu's order";
      last = at;
    }
  }
  EXPECT_EQ(MenuPageFile(shell::MainMenu()[4]), "field_menu.html");
}

// A file that cannot be opened gives an empty string, which the caller takes as a sign to try the
// next place.
std::string ReadHelpFile(const std::string& name) {
  std::ifstream in(std::string(LEXORA_HELP_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every context leads to a page that exists, and to a section of it that
// exists: a renamed page or anchor would otherwise leave a Help button
// pointing at nothing.
TEST_F(HelpReferenceTest, EveryContextLeadsToAPageAndSectionThatExist) {
  const std::string generated[][2] = {
      {"commands.html", CommandReferencePage(table_)},
      {"functions.html", FunctionReferencePage()},
      {"topics.html", TopicIndexPage(table_)},
  };
  for (const shell::HelpPage& entry : shell::HelpPages()) {
    std::string page = entry.page;
    std::string anchor;
    // An entry such as "commands.html#Find" is split into page "commands.html" and anchor "Find".
    // The anchor is taken first, because the next line cuts it off.
    if (size_t hash = page.find('#'); hash != std::string::npos) {
      anchor = page.substr(hash + 1);
      page = page.substr(0, hash);
    }
    std::string html;
    for (const auto& made : generated) {
      if (made[0] == page) html = made[1];
    }
    // Generated pages come first, then a finished file, then the ".in" part. For the last, an
    // anchor is found only if the hand-written text holds it.
    if (html.empty()) html = ReadHelpFile(page);
    // A menu's page is made from its hand-written part.
    if (html.empty()) html = ReadHelpFile(page + ".in");
    ASSERT_FALSE(html.empty()) << entry.context << ": no page " << page;
    if (!anchor.empty()) {
      EXPECT_NE(html.find("id=\"" + anchor + "\""), std::string::npos)
          << entry.context << ": no section " << entry.page;
    }
  }
}

}  // namespace
}  // namespace lexora::program
