/*
 * Checks how the process environment is captured and how a program's directory is worked out.
 * ProcessEnvironment is tested on the running test program, while ProgramDirectoryFromArgv0 gets
 * its inputs as arguments and is tested on a table of cases that looks up real files in a
 * temporary directory.
 */
#include "platform/environment.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "gtest/gtest.h"
#include "platform/posix/posix_files.h"
#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

TEST(EnvironmentTest, ProcessEnvironmentTakesEveryVariable) {
  ASSERT_EQ(::setenv("LEXORA_TEST_VARIABLE", "a=b c", 1), 0);
  ASSERT_EQ(::setenv("LEXORA_TEST_EMPTY", "", 1), 0);
  // The variables are unset right after this, so the lookups below need a copy held by env.
  Environment env = ProcessEnvironment("ignored");
  ::unsetenv("LEXORA_TEST_VARIABLE");
  ::unsetenv("LEXORA_TEST_EMPTY");

  const std::string* value = env.Find("LEXORA_TEST_VARIABLE");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(*value, "a=b c");  // split at the first '=' only
  // A variable set to nothing is still found; null is for absent names.
  ASSERT_NE(env.Find("LEXORA_TEST_EMPTY"), nullptr);
  EXPECT_EQ(*env.Find("LEXORA_TEST_EMPTY"), "");
  EXPECT_EQ(env.Find("lexora_test_variable"), nullptr);  // names are exact
  EXPECT_FALSE(env.login_name.empty());
}

TEST(EnvironmentTest, ProgramDirectoryIsWhereThisProgramIs) {
  Environment env = ProcessEnvironment("ignored");
  ASSERT_FALSE(env.program_directory.empty());
  EXPECT_EQ(env.program_directory.front(), '/');
  EXPECT_NE(env.program_directory.back(), '/');
  PosixFiles files;
  // Ties the test to the name of its executable: built under another name, it fails here.
  EXPECT_TRUE(files.Exists(env.program_directory + "/platform_tests"));
}

TEST(EnvironmentTest, ProgramDirectoryFromArgv0) {
  TempDir dir;
  std::string bin = dir.File("bin");
  ASSERT_EQ(::mkdir(bin.c_str(), 0755), 0);
  {
    PosixFiles files;
    ASSERT_NE(files.Open(bin + "/lexora-cli", OpenMode::kCreate), nullptr);
    ASSERT_NE(files.Open(bin + "/plain", OpenMode::kCreate), nullptr);
  }
  // The two files differ in their execute bits, which is what the "plain" row below depends on.
  ASSERT_EQ(::chmod((bin + "/lexora-cli").c_str(), 0755), 0);
  ASSERT_EQ(::chmod((bin + "/plain").c_str(), 0644), 0);

  struct Case {
    std::string argv0, cwd, path, expected;
  };
  // With a slash in argv0 the path list is not searched: a relative name is joined to cwd without
  // tidying, so ./lexora gives /home/u/. as its directory. A bare name is looked for entry by
  // entry. An empty result means that no directory was found.
  const Case cases[] = {
      {"/opt/lexora/bin/lexora", "/home/u", "", "/opt/lexora/bin"},
      {"/lexora", "/home/u", "", "/"},
      {"bin/lexora", "/home/u", "", "/home/u/bin"},
      {"./lexora", "/home/u/", "", "/home/u/."},
      {"lexora-cli", "/", "/nowhere:" + bin, bin},
      {"lexora-cli", bin, "/nowhere::", bin},  // empty entry: here
      {"lexora-cli", dir.path(), "bin", bin},  // relative entry
      {"lexora-cli", "/", "/nowhere", ""},
      {"plain", "/", bin, ""},  // not executable
      {"", "/home/u", bin, ""},
      {"bin/lexora", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgramDirectoryFromArgv0(c.argv0, c.cwd, c.path), c.expected)
        << c.argv0 << " in " << c.cwd << " with " << c.path;
  }
}

}  // namespace
}  // namespace lexora::platform
