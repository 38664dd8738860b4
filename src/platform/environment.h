#ifndef LEXORA_PLATFORM_ENVIRONMENT_H_
#define LEXORA_PLATFORM_ENVIRONMENT_H_

#include <string>
#include <utility>
#include <vector>

namespace lexora::platform {

// What the process was started with, taken once by main() so that everything
// that depends on it can be tested with made-up values.
struct Environment {
  std::vector<std::pair<std::string, std::string>> variables;
  std::string program_directory;  // the directory of the running program
  std::string login_name;         // the user's login name, or empty
};

// Fills an Environment from the running process.
Environment ProcessEnvironment(const char* argv0);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_ENVIRONMENT_H_
