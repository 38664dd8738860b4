#ifndef LEXORA_TESTS_SHELL_FAKES_H_
#define LEXORA_TESTS_SHELL_FAKES_H_

// Test doubles for the start-up file tests: a file system held in memory,
// and an AppState on it with the headless Ui.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless_ui.h"
#include "shell/app_state.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"

namespace lexora::testing {

// A file system in memory. Paths are compared exactly, as on disk. Like the
// real one, a directory opens for reading but cannot be read.
class MemoryFiles : public platform::Files {
 public:
  void AddFile(const std::string& path, std::string contents,
               bool read_only = false) {
    files_[path] =
        Node{std::make_shared<std::string>(std::move(contents)), read_only};
  }
  void AddDirectory(const std::string& path) { directories_.insert(path); }
  // Reads of this file fail after it is opened.
  void MakeUnreadable(const std::string& path) { unreadable_.insert(path); }
  bool HasFile(const std::string& path) const { return files_.count(path); }
  std::string Contents(const std::string& path) const {
    auto it = files_.find(path);
    return it == files_.end() ? std::string() : *it->second.data;
  }

  std::unique_ptr<platform::File> Open(const std::string& path,
                                       platform::OpenMode mode,
                                       platform::FileError* error) override;
  platform::FileInfo Stat(const std::string& path) override;
  bool Remove(const std::string& path) override {
    return files_.erase(path) > 0;
  }
  bool Rename(const std::string& from, const std::string& to) override;
  std::string CurrentDirectory() override { return current_; }
  bool SetCurrentDirectory(const std::string& path) override {
    current_ = path;
    return true;
  }

 private:
  struct Node {
    std::shared_ptr<std::string> data;
    bool read_only = false;
  };

  std::map<std::string, Node> files_;
  std::set<std::string> directories_;
  std::set<std::string> unreadable_;
  std::string current_ = "/work";
};

// An AppState wired to the doubles above.
struct TestApp {
  TestApp() {
    app.platform.ui = &ui;
    app.messages.reply_value = 0x0010;  // OK
    app.platform.files = &files;
    // Log to the window, where tests read what was logged.
    app.run_flags |= shell::kRunLogWindow;
    app.log.window = std::make_unique<shell::LogWindowModel>();
  }
  const std::string& LogText() const { return app.log.window->text(); }
  // The numbers of the messages shown since the last call.
  std::vector<unsigned> TakeMessages() {
    std::vector<unsigned> ids;
    const auto& boxes = ui.message_boxes();
    for (; messages_taken_ < boxes.size(); ++messages_taken_) {
      ids.push_back(boxes[messages_taken_].message_id);
    }
    return ids;
  }

  platform::HeadlessUi ui;
  MemoryFiles files;
  shell::AppState app;

 private:
  size_t messages_taken_ = 0;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_SHELL_FAKES_H_
