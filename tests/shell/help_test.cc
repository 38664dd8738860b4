/*
 * Checks the table that ties context numbers to help pages, and the file addresses built from it.
 * The lookup tests go through HelpPages and FindHelpPage. The address tests give HelpTopicUrl the
 * path of the contents page and a topic, then compare the whole result, so page choice, anchor and
 * escaping are tested together.
 */
#include "shell/help.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lexora::shell {
namespace {

TEST(HelpPagesTest, ContextsAscendOnceEach) {
  std::span<const HelpPage> pages = HelpPages();
  // Strict order also rules out duplicates. Starting at 1 keeps i - 1 in range, and an empty table
  // runs no comparison.
  for (size_t i = 1; i < pages.size(); ++i) {
    EXPECT_LT(pages[i - 1].context, pages[i].context) << pages[i].page;
  }
  for (const HelpPage& page : pages) {
    // Compares addresses: the lookup must return the table's own entry, not a copy.
    EXPECT_EQ(FindHelpPage(page.context), &page) << page.context;
  }
  EXPECT_EQ(FindHelpPage(0), nullptr);
  EXPECT_EQ(FindHelpPage(1401), nullptr);
}

TEST(HelpPagesTest, DialogsWithAHelpButtonHaveTheirPages) {
  struct Case {
    int context;
    const char* page;
  };
  const Case cases[] = {
      {500, "file_options.html"},     {600, "choose_record_type.html"},
      {1200, "change_password.html"}, {1251, "sulk.html"},
      {1400, "view_options.html"},    {1700, "choose_field.html"},
      {3300, "autodial.html"},        {3500, "buttons.html"},
      {4200, "name_format.html"},     {5300, "functions.html"},
      {5400, "commands.html"},        {6100, "log_options.html"},
  };
  for (const Case& c : cases) {
    const HelpPage* page = FindHelpPage(c.context);
    // ASSERT stops here on null, because the next line reads through the pointer.
    ASSERT_NE(page, nullptr) << c.context;
    EXPECT_STREQ(page->page, c.page);
  }
}

TEST(HelpTopicUrlTest, PageBesideTheContentsWithItsAnchor) {
  const std::string help = "/usr/share/lexora/help/index.html";
  struct Case {
    platform::HelpTopic topic;
    const char* url;
  };
  // The page replaces the last part of the help path, while an unknown context such as 12345 keeps
  // the contents page.
  const Case cases[] = {
      {{1400, ""}, "file:///usr/share/lexora/help/view_options.html"},
      {{700, ""},
       "file:///usr/share/lexora/help/search_menu.html#search-dialog"},
      // A keyword leads to its own section: the name without its "()".
      {{5400, "FindAll()"},
       "file:///usr/share/lexora/help/commands.html#FindAll"},
      {{5300, " AddDays(date,number)"},
       "file:///usr/share/lexora/help/functions.html#AddDays"},
      {{5400, "FileExit$()"},
       "file:///usr/share/lexora/help/commands.html#FileExit%24"},
      // Nothing selected: the page itself.
      {{5400, ""}, "file:///usr/share/lexora/help/commands.html"},
      {{12345, ""}, "file:///usr/share/lexora/help/index.html"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HelpTopicUrl(help, c.topic), c.url) << c.topic.context;
  }
}

TEST(HelpTopicUrlTest, PathBytesThatWouldChangeTheAddressAreEscaped) {
  // Slashes stay as separators; a literal % must become %25, or it would read as the start of an
  // escape.
  EXPECT_EQ(HelpTopicUrl("/a b/#x?/%/help/index.html", {1, ""}),
            "file:///a%20b/%23x%3F/%25/help/index.html");
  // A keyword cannot carry anything but a name into the address.
  EXPECT_EQ(HelpTopicUrl("/h/index.html", {5400, "Find#x\"><b>"}),
            "file:///h/commands.html#Find");
}

}  // namespace
}  // namespace lexora::shell
