#ifndef LEXORA_PLATFORM_SHELL_H_
#define LEXORA_PLATFORM_SHELL_H_

#include <string>

namespace lexora::platform {

// Hands files to other programs of the desktop. Paths go to the program as
// one argument each, never through a command interpreter.
class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a text file in the user's editor and returns at once; false when
  // no editor could be started.
  virtual bool OpenInEditor(const std::string& path) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_SHELL_H_
