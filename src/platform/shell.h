#ifndef LEXORA_PLATFORM_SHELL_H_
#define LEXORA_PLATFORM_SHELL_H_

#include <string>
#include <vector>

namespace lexora::platform {

// Hands files to other programs of the desktop. Paths go to the program as
// one argument each, never through a command interpreter.
class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a text file in the user's editor and returns at once; false when
  // no editor could be started.
  virtual bool OpenInEditor(const std::string& path) = 0;
  // Opens a file: URL, or a file by its path, in the user's browser and
  // returns at once; false when no browser could be started.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Starts `program` (a name looked up on the search path, or a path) with
  // `arguments`, each one argument of its own, in the current directory,
  // and returns at once; a file that is no program is opened as the
  // desktop opens files. False, with errno saying why, when nothing could
  // be started.
  virtual bool StartProgram(const std::string& program,
                            const std::vector<std::string>& arguments) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_SHELL_H_
