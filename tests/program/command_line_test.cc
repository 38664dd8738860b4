#include "program/command_line.h"

#include <gtest/gtest.h>

#include "shell/run_flags.h"

namespace lexora::program {
namespace {

TEST(CommandLine, Table) {
  struct Case {
    const char* text;
    uint16_t flags;
    std::optional<std::string> home;
    const char* database;
    const char* search;
  };
  const Case cases[] = {
      {"", 0, std::nullopt, "", ""},
      {"[nL]", shell::kRunShared | shell::kRunLogWindow, std::nullopt, "", ""},
      {"{x} db", 0, std::nullopt, "db", ""},
      {"(q)@/data db", shell::kRunQuickSplash, "/data", "db", ""},
      {"(q) @/data db", shell::kRunQuickSplash, "/data", "db", ""},
      // An unclosed group takes every letter after it as a switch.
      {"[nlq db",
       shell::kRunShared | shell::kRunLogFile | shell::kRunQuickSplash,
       std::nullopt, "", ""},
      {"[N]", 0, std::nullopt, "", ""},
      {"notes.tex apple and pear", 0, std::nullopt, "notes.tex",
       "apple and pear"},
      {"@\"/my data\" \"my notes\"  word ", 0, "/my data", "my notes", "word"},
      {" db", 0, std::nullopt, "db", ""},
  };
  for (const Case& c : cases) {
    program::CommandLine line = program::ParseCommandLine(c.text, ',');
    EXPECT_EQ(line.run_flags, c.flags) << c.text;
    EXPECT_EQ(line.home_directory, c.home) << c.text;
    EXPECT_EQ(line.database, c.database) << c.text;
    EXPECT_EQ(line.search, c.search) << c.text;
  }
}

TEST(CommandLine, LongHomeDirectoryIsCut) {
  std::string text = "@" + std::string(400, 'h') + " db";
  program::CommandLine line = program::ParseCommandLine(text, ',');
  ASSERT_TRUE(line.home_directory.has_value());
  EXPECT_EQ(line.home_directory->size(), shell::kMaxPath);
  EXPECT_EQ(line.database, "db");
}

}  // namespace
}  // namespace lexora::program
