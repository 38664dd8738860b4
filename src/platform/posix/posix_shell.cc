/*
 * Starts programs, and hands documents and URLs to the desktop's opener, without waiting for them
 * to end. Every launch goes through Spawn; StartProgram first asks IsExecutableProgram and falls
 * back to the opener for a regular file that cannot be executed. A true result means that the
 * process was started, not that it did its work.
 */
#include "platform/posix/posix_shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace lexora::platform {
namespace {

constexpr char kOpener[] = "xdg-open";

bool IsExecutableFile(const std::string& path) {
  struct stat info;
  // Directories carry execute bits too, so the file type is checked as well.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

bool Spawn(const std::string& program,
           const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The program lives on by itself: its own session, default signals.
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigdefault(&attributes, &all);
  pid_t pid = 0;
  // posix_spawnp returns its error instead of setting errno, where callers of this class look for
  // it.
  int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes,
                           argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    errno = error;
    return false;
  }
  // The pid is captured by value because the detached thread outlives this call.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

bool IsExecutableProgram(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return IsExecutableFile(program);
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t at = 0;
  // The <= lets an empty last entry count: "/bin:" gives "/bin" and then, with at equal to the
  // size, "", which stands for the current directory.
  while (at <= dirs.size()) {
    size_t colon = dirs.find(':', at);
    if (colon == std::string::npos) colon = dirs.size();
    std::string dir = dirs.substr(at, colon - at);
    if (dir.empty()) dir = ".";
    if (IsExecutableFile(dir + "/" + program)) return true;
    at = colon + 1;
  }
  return false;
}

bool PosixShell::OpenInEditor(const std::string& path) {
  return Spawn(kOpener, {path});
}

bool PosixShell::OpenUrl(const std::string& url) {
  return Spawn(kOpener, {url});
}

bool PosixShell::StartProgram(const std::string& program,
                              const std::vector<std::string>& arguments) {
  if (IsExecutableProgram(program)) return Spawn(program, arguments);
  // A document is opened as the desktop opens it; anything else cannot run.
  struct stat info;
  if (stat(program.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    return Spawn(kOpener, {program});
  }
  // Set by hand, since stat succeeds on a directory and then leaves no reason in errno.
  errno = ENOENT;
  return false;
}

}  // namespace lexora::platform
