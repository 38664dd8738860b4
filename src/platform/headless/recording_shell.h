#ifndef LEXORA_PLATFORM_HEADLESS_RECORDING_SHELL_H_
#define LEXORA_PLATFORM_HEADLESS_RECORDING_SHELL_H_

#include <string>
#include <vector>

#include "platform/shell.h"

namespace lexora::platform {

// Starts nothing: remembers what it was asked to open.
class RecordingShell : public Shell {
 public:
  bool OpenInEditor(const std::string& path) override {
    opened_.push_back(path);
    return true;
  }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_RECORDING_SHELL_H_
