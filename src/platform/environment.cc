/*
 * Collects the process's environment variables, the directory of its program and the user's login
 * name. ProcessEnvironment reads the variables first, because the fallbacks for the other two look
 * up PATH, USER and LOGNAME among them. The system lookups report failure as an empty string,
 * which sends the caller on to its next source.
 */
#include "platform/environment.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

// Declared at global scope so that it names the C library's own array; inside the namespace it
// would be a different variable.
extern char** environ;

namespace lexora::platform {

namespace {

std::string DirectoryOf(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  // For "/prog" the directory is the root itself; an empty string would mean that there is none.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string Join(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

// Directories can pass the X_OK test as well, so the file must also be a regular one.
bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string ReadLink(const char* path) {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = ::readlink(path, buffer.data(), buffer.size());
    if (n < 0) return std::string();
    // readlink cuts a long target without an error and adds no 0 byte. Only a result shorter than
    // the buffer is surely whole; a full buffer is doubled and read again.
    if (static_cast<size_t>(n) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(n));
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string WorkingDirectory() {
  std::vector<char> buffer(256);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE means only that the buffer is too small; other errors would not go away with a larger
    // one.
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return std::string(buffer.data());
}

std::string LoginNameOf(uid_t uid) {
  // sysconf gives -1 when the system names no size, and the buffer then starts at 1024 bytes.
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested)
                                         : 1024);
  for (;;) {
    struct passwd entry;
    struct passwd* result = nullptr;
    int rc = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result);
    // Stops the growth at 1 MiB: from 1024 bytes that is ten doublings, after which ERANGE counts
    // as a failure.
    if (rc == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (rc != 0 || result == nullptr || result->pw_name == nullptr) {
      return std::string();
    }
    // pw_name points into the local buffer, so the name must be copied before returning.
    return std::string(result->pw_name);
  }
}

}  // namespace

// With duplicate names the first one wins. The pointer goes into the variables list and holds only
// while that list is not changed.
const std::string* Environment::Find(std::string_view name) const {
  for (const auto& [key, value] : variables) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string ProgramDirectoryFromArgv0(std::string_view argv0,
                                      std::string_view current_directory,
                                      std::string_view search_path) {
  if (argv0.empty()) return std::string();
  // A name with a slash is a path and is not looked up in the search path, as in a shell.
  if (argv0.find('/') != std::string_view::npos) {
    if (argv0.front() == '/') return DirectoryOf(argv0);
    if (current_directory.empty()) return std::string();
    return DirectoryOf(Join(current_directory, argv0));
  }
  size_t start = 0;
  // The comparison includes the size so that an empty last entry still gets its turn: in "/bin:"
  // the second round starts at 5, the length. An empty search path likewise gets one round, for
  // the current directory.
  while (start <= search_path.size()) {
    size_t end = search_path.find(':', start);
    if (end == std::string_view::npos) end = search_path.size();
    std::string_view entry = search_path.substr(start, end - start);
    // An empty entry names the current directory.
    std::string directory =
        entry.empty() ? std::string(current_directory) : std::string(entry);
    if (!directory.empty() && directory.front() != '/') {
      directory = Join(current_directory, directory);
    }
    if (!directory.empty() && IsExecutableFile(Join(directory, argv0))) {
      return DirectoryOf(Join(directory, argv0));
    }
    start = end + 1;
  }
  return std::string();
}

Environment ProcessEnvironment(const char* argv0) {
  Environment env;
  // The array ends with a null pointer, and environ itself can be null after the environment was
  // cleared.
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    // Splits at the first equals sign, so "A=b=c" gives the name "A" and the value "b=c".
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
      env.variables.emplace_back(std::string(text), std::string());
    } else {
      env.variables.emplace_back(std::string(text.substr(0, equals)),
                                 std::string(text.substr(equals + 1)));
    }
  }

  // The kernel's link names the program even when it was started through a
  // relative path or a symbolic link; a replaced binary gets " (deleted)"
  // after its name, which taking the directory drops.
  std::string exe = ReadLink("/proc/self/exe");
  if (!exe.empty() && exe.front() == '/') {
    env.program_directory = DirectoryOf(exe);
  } else if (argv0 != nullptr) {
    const std::string* path = env.Find("PATH");
    env.program_directory = ProgramDirectoryFromArgv0(
        argv0, WorkingDirectory(), path != nullptr ? *path : "");
  }

  // Looks up the effective user, which differs from the real one in a set-user-ID program. The
  // variables are asked only when this finds no name, and an empty USER passes the turn to
  // LOGNAME.
  env.login_name = LoginNameOf(::geteuid());
  if (env.login_name.empty()) {
    for (const char* name : {"USER", "LOGNAME"}) {
      const std::string* value = env.Find(name);
      if (value != nullptr && !value->empty()) {
        env.login_name = *value;
        break;
      }
    }
  }
  return env;
}

}  // namespace lexora::platform
