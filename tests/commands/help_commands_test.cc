/*
 * Runs help commands as text through the interpreter and compares the file URLs the headless shell
 * records with the pages expected. The installed help is known by the path of its index page, and
 * the other pages are looked for in the same directory. A command that has no page to open is
 * checked by its message box instead.
 */
#include "commands/help_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands_fixture.h"
#include "platform/files.h"
#include "shell/message_numbers.h"

namespace lexora::commands {
namespace {

class HelpCommandsTest : public testing::CommandsTest {
 protected:
  HelpCommandsTest() {
    app.help_file = "/opt/lexora/share/lexora/help/index.html";
  }

  const std::vector<std::string>& Urls() const { return headless.shell.urls(); }
};

TEST_F(HelpCommandsTest, MenuCommandsOpenTheirPages) {
  Run("HelpContents() HelpIndex() HelpHelp()");
  EXPECT_EQ(Urls(),
            (std::vector<std::string>{
                "file:///opt/lexora/share/lexora/help/index.html",
                "file:///opt/lexora/share/lexora/help/topics.html",
                "file:///opt/lexora/share/lexora/help/using_help.html"}));
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(HelpCommandsTest, ContextOpensThePageOfItsNumber) {
  struct Case {
    const char* text;
    const char* url;
  };
  // The first argument names a help file and the second a topic number. An omitted, empty or
  // nonexistent file falls back to the installed help, and an unknown or omitted number to its
  // index page.
  const Case cases[] = {
      {"HelpContext(, 1400)", "view_options.html"},
      {"HelpContext(\"\", 700)", "search_menu.html#search-dialog"},
      {"HelpContext(qlex.hlp, 6100)", "log_options.html"},  // no such file
      {"HelpContext(, 9999)", "index.html"},                // unknown number
      {"HelpContext()", "index.html"},
  };
  for (const Case& c : cases) {
    // URLs pile up across the loop, so the count is taken before each run: one command must add
    // exactly one.
    size_t before = Urls().size();
    Run(c.text);
    ASSERT_EQ(Urls().size(), before + 1) << c.text;
    EXPECT_EQ(Urls().back(),
              std::string("file:///opt/lexora/share/lexora/help/") + c.url)
        << c.text;
  }
}

TEST_F(HelpCommandsTest, ContextOpensAHelpFileOfItsOwn) {
  // The blank in the name must arrive as %20 in the URL.
  std::string page = WriteFile("my help.html", "<p>mine</p>");
  Run("HelpContext(\"" + page + "\", 12)");
  ASSERT_EQ(Urls().size(), 1u);
  EXPECT_EQ(Urls()[0], "file://" + directory + "/my%20help.html");
}

TEST_F(HelpCommandsTest, ASectionIsReachedThroughAPageThatKeepsIt) {
  // With a settings directory set, topic 700, whose target has a # section, goes through
  // help_topic.html written there. The URL opened has no fragment; the redirect inside the page
  // carries it.
  app.settings_directory = directory;
  Run("HelpContext(, 700) HelpContext(, 1400)");
  ASSERT_EQ(Urls().size(), 2u);
  EXPECT_EQ(Urls()[0], "file://" + directory + "/help_topic.html");
  std::string page;
  ASSERT_TRUE(platform::ReadWholeFile(headless.files,
                                      directory + "/help_topic.html", &page));
  EXPECT_NE(page.find("content=\"0; url=file:///opt/lexora/share/lexora/help/"
                      "search_menu.html#search-dialog\""),
            std::string::npos)
      << page;
  // A whole page is opened as it is.
  EXPECT_EQ(Urls()[1],
            "file:///opt/lexora/share/lexora/help/view_options.html");
}

TEST_F(HelpCommandsTest, WithoutTheHelpInstalledSaysSo) {
  app.help_file.clear();
  Run("HelpContents()");
  EXPECT_TRUE(Urls().empty());
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{shell::kMsgCannotOpen});
}

}  // namespace
}  // namespace lexora::commands
