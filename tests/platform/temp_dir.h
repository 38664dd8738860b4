#ifndef LEXORA_TESTS_PLATFORM_TEMP_DIR_H_
#define LEXORA_TESTS_PLATFORM_TEMP_DIR_H_

#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "gtest/gtest.h"

namespace lexora::platform {

// A fresh directory under /tmp for one test, removed with everything in it
// when the test ends.
class TempDir {
 public:
  TempDir() {
    char name[] = "/tmp/lexora-platform-XXXXXX";
    if (::mkdtemp(name) != nullptr) path_ = name;
  }
  ~TempDir() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Runs `check` as a user who owns nothing here: in a child that gives up the
// superuser's rights when the tests run as root, else in this process.
// Returns what `check` returned.
inline bool RunAsUnprivileged(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
        ::setuid(kNobody) != 0) {
      ::_exit(2);
    }
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace lexora::platform

#endif  // LEXORA_TESTS_PLATFORM_TEMP_DIR_H_
