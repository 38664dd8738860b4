#ifndef LEXORA_PLATFORM_POSIX_POSIX_SHELL_H_
#define LEXORA_PLATFORM_POSIX_POSIX_SHELL_H_

#include <string>
#include <vector>

#include "platform/shell.h"

namespace lexora::platform {

// Starts programs directly (never through /bin/sh, so no argument is ever
// read as shell syntax) and opens files with the desktop's opener,
// xdg-open. Each started program is waited for on a thread of its own so
// that none is left a zombie.
class PosixShell : public Shell {
 public:
  bool OpenInEditor(const std::string& path) override;
  bool OpenUrl(const std::string& url) override;
  bool StartProgram(const std::string& program,
                    const std::vector<std::string>& arguments) override;
};

// Whether `program` names something to execute: a path to an executable
// file, or a name found executable on PATH.
bool IsExecutableProgram(const std::string& program);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_POSIX_POSIX_SHELL_H_
