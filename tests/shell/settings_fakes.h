#ifndef LEXORA_TESTS_SHELL_SETTINGS_FAKES_H_
#define LEXORA_TESTS_SHELL_SETTINGS_FAKES_H_

// An in-memory file system with faults on request, and a process state on
// it, for the settings tests.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless_ui.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/run_flags.h"

namespace lexora::settings_test {

class MemoryFiles : public platform::Files {
 public:
  // The file's contents, or nothing.
  const std::string* Contents(const std::string& path) const {
    auto it = files_.find(path);
    return it == files_.end() ? nullptr : it->second.get();
  }
  void Put(const std::string& path, std::string contents) {
    files_[path] = std::make_shared<std::string>(std::move(contents));
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, contents] : files_) paths.push_back(path);
    return paths;
  }

  // Faults.
  std::set<std::string> read_only;   // opens for writing are refused
  std::set<std::string> unreadable;  // every open is refused
  // Writes to any file whose path begins with one of these fail: a full
  // disk under that directory.
  std::set<std::string> full_directories;
  bool rename_fails = false;
  bool commit_fails = false;

  std::unique_ptr<platform::File> Open(const std::string& path,
                                       platform::OpenMode mode,
                                       platform::FileError* error) override;
  platform::FileInfo Stat(const std::string& path) override {
    platform::FileInfo info;
    auto it = files_.find(path);
    if (it == files_.end()) return info;
    info.exists = true;
    info.read_only = read_only.count(path) > 0;
    info.size = it->second->size();
    return info;
  }
  bool Remove(const std::string& path) override {
    return files_.erase(path) > 0;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    auto it = files_.find(from);
    if (rename_fails || it == files_.end()) return false;
    std::shared_ptr<std::string> contents = it->second;
    files_.erase(it);
    files_[to] = std::move(contents);
    return true;
  }
  std::string CurrentDirectory() override { return "/cwd"; }
  bool SetCurrentDirectory(const std::string&) override { return false; }

 private:
  class MemoryFile;

  std::map<std::string, std::shared_ptr<std::string>> files_;
};

class MemoryFiles::MemoryFile : public platform::File {
 public:
  MemoryFile(MemoryFiles& owner, std::string path,
             std::shared_ptr<std::string> contents, bool writable)
      : owner_(owner),
        path_(std::move(path)),
        contents_(std::move(contents)),
        writable_(writable) {}

  int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override {
    if (offset >= contents_->size()) return 0;
    size_t n = std::min<size_t>(data.size(), contents_->size() - offset);
    std::copy_n(contents_->data() + offset, n, data.data());
    return static_cast<int64_t>(n);
  }
  bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
    bool full = false;
    for (const std::string& directory : owner_.full_directories) {
      full = full || path_.starts_with(directory);
    }
    if (!writable_ || full) {
      error_ = platform::FileError::kDiskFull;
      return false;
    }
    if (contents_->size() < offset + data.size()) {
      contents_->resize(offset + data.size());
    }
    std::copy(data.begin(), data.end(), contents_->begin() + offset);
    return true;
  }
  int64_t Size() override { return static_cast<int64_t>(contents_->size()); }
  bool Truncate(uint64_t length) override {
    contents_->resize(length);
    return true;
  }
  bool Commit() override { return !owner_.commit_fails; }
  bool Lock(uint64_t, uint64_t, bool) override { return true; }
  bool Unlock(uint64_t, uint64_t) override { return true; }
  platform::FileError error() const override { return error_; }
  const std::string& path() const override { return path_; }

 private:
  MemoryFiles& owner_;
  std::string path_;
  std::shared_ptr<std::string> contents_;
  bool writable_;
  platform::FileError error_ = platform::FileError::kNone;
};

inline std::unique_ptr<platform::File> MemoryFiles::Open(
    const std::string& path, platform::OpenMode mode,
    platform::FileError* error) {
  auto fail = [&](platform::FileError e) -> std::unique_ptr<platform::File> {
    if (error != nullptr) *error = e;
    return nullptr;
  };
  if (unreadable.count(path) > 0) {
    return fail(platform::FileError::kAccessDenied);
  }
  bool writing = mode != platform::OpenMode::kRead;
  if (writing && read_only.count(path) > 0) {
    return fail(platform::FileError::kAccessDenied);
  }
  auto it = files_.find(path);
  switch (mode) {
    case platform::OpenMode::kRead:
    case platform::OpenMode::kReadWrite:
      if (it == files_.end()) return fail(platform::FileError::kNotFound);
      break;
    case platform::OpenMode::kCreateNew:
      if (it != files_.end()) return fail(platform::FileError::kExists);
      [[fallthrough]];
    case platform::OpenMode::kCreate:
      Put(path, std::string());
      it = files_.find(path);
      break;
  }
  if (error != nullptr) *error = platform::FileError::kNone;
  return std::make_unique<MemoryFile>(*this, path, it->second, writing);
}

// What the log window of `app` shows, one entry per line without the time
// in front.
inline std::vector<std::string> LogLines(const shell::AppState& app) {
  std::vector<std::string> lines;
  if (app.log.window == nullptr) return lines;
  const std::string& text = app.log.window->text();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    size_t space = line.find(' ');
    lines.push_back(space == std::string::npos ? line : line.substr(space + 1));
    start = end + 2;
  }
  return lines;
}

// The codes of the extended messages logged, in order.
inline std::vector<unsigned> LoggedExtended(const shell::AppState& app) {
  std::vector<unsigned> codes;
  const std::string prefix = "Extended Message ";
  for (const std::string& line : LogLines(app)) {
    size_t at = line.find(prefix);
    if (at != std::string::npos) {
      codes.push_back(
          static_cast<unsigned>(std::stoul(line.substr(at + prefix.size()))));
    }
  }
  return codes;
}

// Logs to the log window from now on, with nothing logged yet.
inline void StartLogWindow(shell::AppState& app) {
  app.run_flags |= shell::kRunLogWindow;
  shell::OpenLog(app);
  app.log.window->Clear();
}

// An AppState on the memory files and a headless Ui, with its settings
// directory at /cfg.
struct TestApp {
  MemoryFiles files;
  platform::HeadlessUi ui;
  shell::AppState app;

  TestApp() {
    app.platform.files = &files;
    app.platform.ui = &ui;
    app.settings_directory = "/cfg";
    StartLogWindow(app);
  }

  std::vector<unsigned> LoggedExtended() const {
    return settings_test::LoggedExtended(app);
  }
  std::vector<std::string> LogLines() const {
    return settings_test::LogLines(app);
  }

  // The numbers of the messages shown, in order.
  std::vector<unsigned> MessageIds() const {
    std::vector<unsigned> ids;
    for (const platform::MessageBoxModel& box : ui.message_boxes()) {
      ids.push_back(box.message_id);
    }
    return ids;
  }
};

}  // namespace lexora::settings_test

#endif  // LEXORA_TESTS_SHELL_SETTINGS_FAKES_H_
