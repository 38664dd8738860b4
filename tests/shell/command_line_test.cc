/*
 * Tests how one command line splits into run flags, a home directory after @, a database name and
 * search words. One table covers the forms of these parts, and a second test covers an overlong
 * home directory.
 */
#include "shell/startup/command_line.h"

#include <gtest/gtest.h>

#include "shell/run_flags.h"

namespace lexora::shell {
namespace {

TEST(CommandLine, Table) {
  struct Case {
    const char* text;
    uint16_t flags;
    // Stays nullopt when the line has no @ part, which differs from an empty directory name.
    std::optional<std::string> home;
    const char* database;
    const char* search;
  };
  // The case of a switch letter counts: L asks for the log window, l for the log file, and a
  // capital N sets nothing. Unknown letters such as x are passed over.
  const Case cases[] = {
      {"", 0, std::nullopt, "", ""},
      {"[nL]", kRunShared | kRunLogWindow, std::nullopt, "", ""},
      {"{x} db", 0, std::nullopt, "db", ""},
      {"(q)@/data db", kRunQuickSplash, "/data", "db", ""},
      {"(q) @/data db", kRunQuickSplash, "/data", "db", ""},
      // An unclosed group takes every letter after it as a switch.
      {"[nlq db", kRunShared | kRunLogFile | kRunQuickSplash, std::nullopt,
       "", ""},
      {"[N]", 0, std::nullopt, "", ""},
      {"notes.tex apple and pear", 0, std::nullopt, "notes.tex",
       "apple and pear"},
      {"@\"/my data\" \"my notes\"  word ", 0, "/my data", "my notes", "word"},
      {" db", 0, std::nullopt, "db", ""},
  };
  for (const Case& c : cases) {
    CommandLine line = ParseCommandLine(c.text, ',');
    EXPECT_EQ(line.run_flags, c.flags) << c.text;
    EXPECT_EQ(line.home_directory, c.home) << c.text;
    EXPECT_EQ(line.database, c.database) << c.text;
    EXPECT_EQ(line.search, c.search) << c.text;
  }
}

TEST(CommandLine, LongHomeDirectoryIsCut) {
  std::string text = "@" + std::string(400, 'h') + " db";
  CommandLine line = ParseCommandLine(text, ',');
  ASSERT_TRUE(line.home_directory.has_value());
  // The name is cut to kMaxPath, but all 400 letters are consumed, so db is still read as the
  // database.
  EXPECT_EQ(line.home_directory->size(), kMaxPath);
  EXPECT_EQ(line.database, "db");
}

}  // namespace
}  // namespace lexora::shell
