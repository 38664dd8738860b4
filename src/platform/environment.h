#ifndef LEXORA_PLATFORM_ENVIRONMENT_H_
#define LEXORA_PLATFORM_ENVIRONMENT_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexora::platform {

// What the process was started with, taken once by main() so that everything
// that depends on it can be tested with made-up values.
struct Environment {
  // In the order of the process environment; names compare exactly.
  std::vector<std::pair<std::string, std::string>> variables;
  // The absolute directory of the running program, without a trailing '/'
  // (just "/" for the root); empty when it cannot be found.
  std::string program_directory;
  std::string login_name;         // the user's login name, or empty

  // The value of the first variable called `name`, or null.
  const std::string* Find(std::string_view name) const;
};

// Fills an Environment from the running process: the program's directory from
// /proc/self/exe, else from argv0; the login name of the effective user from
// the password database, else $USER or $LOGNAME.
Environment ProcessEnvironment(const char* argv0);

// The directory of the program started as `argv0`, made absolute against
// `current_directory`; a bare name is looked up in `search_path` (a list
// separated by ':') as the shell would have found it. Empty when unknown.
std::string ProgramDirectoryFromArgv0(std::string_view argv0,
                                      std::string_view current_directory,
                                      std::string_view search_path);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_ENVIRONMENT_H_
