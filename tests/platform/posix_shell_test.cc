#include "platform/posix/posix_shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

// The started program runs on by itself; its file appears when it is done.
bool AppearsSoon(const std::string& path) {
  for (int i = 0; i < 500; ++i) {
    if (access(path.c_str(), F_OK) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(PosixShell, ArgumentsReachTheProgramUntouchedByAnyShell) {
  TempDir dir;
  PosixShell shell;
  // Were these read by /bin/sh, the first would make "a" and run "b", and
  // the second would make a file named by what `id` prints.
  std::string semicolon = dir.File("a;b");
  std::string substitution = dir.File("$(id)");
  ASSERT_TRUE(shell.StartProgram("touch", {semicolon, substitution}));
  EXPECT_TRUE(AppearsSoon(semicolon));
  EXPECT_TRUE(AppearsSoon(substitution));
  EXPECT_NE(access(dir.File("a").c_str(), F_OK), 0);
}

TEST(PosixShell, AProgramByPathAndAMissingOne) {
  TempDir dir;
  std::string script = dir.File("make-mark");
  std::ofstream(script) << "#!/bin/sh\n: > \"$1\"\n";
  chmod(script.c_str(), 0755);
  PosixShell shell;
  EXPECT_TRUE(IsExecutableProgram(script));
  EXPECT_TRUE(IsExecutableProgram("sh"));
  ASSERT_TRUE(shell.StartProgram(script, {dir.File("mark")}));
  EXPECT_TRUE(AppearsSoon(dir.File("mark")));

  errno = 0;
  EXPECT_FALSE(shell.StartProgram(dir.File("no-such-program"), {}));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(shell.StartProgram("no-such-program-anywhere", {}));
  EXPECT_FALSE(IsExecutableProgram(""));
}

}  // namespace
}  // namespace lexora::platform
