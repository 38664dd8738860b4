/*
 * Keeps a list of each kind of request and reports success every time. Each method appends to its
 * own vector, so order is kept within a kind but not between kinds. The accessors return
 * references to the live vectors, so a reference taken early also shows later requests.
 */
#ifndef LEXORA_PLATFORM_HEADLESS_RECORDING_SHELL_H_
#define LEXORA_PLATFORM_HEADLESS_RECORDING_SHELL_H_

#include <string>
#include <utility>
#include <vector>

#include "platform/shell.h"

namespace lexora::platform {

// Starts nothing: remembers what it was asked to open, browse and start.
class RecordingShell : public Shell {
 public:
  bool OpenInEditor(const std::string& path) override {
    opened_.push_back(path);
    return true;
  }
  const std::vector<std::string>& opened() const { return opened_; }

  bool OpenUrl(const std::string& url) override {
    urls_.push_back(url);
    return true;
  }
  const std::vector<std::string>& urls() const { return urls_; }

  // Each program started: its name, then its arguments.
  bool StartProgram(const std::string& program,
                    const std::vector<std::string>& arguments) override {
    std::vector<std::string> line{program};
    line.insert(line.end(), arguments.begin(), arguments.end());
    // A program started without arguments still adds an entry, of one element: its name.
    started_.push_back(std::move(line));
    return true;
  }
  const std::vector<std::vector<std::string>>& started() const {
    return started_;
  }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> urls_;
  std::vector<std::vector<std::string>> started_;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_RECORDING_SHELL_H_
