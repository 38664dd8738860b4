#ifndef LEXORA_TESTS_SHELL_FAKE_MESSAGES_PLATFORM_H_
#define LEXORA_TESTS_SHELL_FAKE_MESSAGES_PLATFORM_H_

// Small doubles of the platform for the tests of messages, the log, progress
// and the input box: a Ui that records what it is asked and answers from a
// script, a clock set by hand and files held in memory.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ui.h"

namespace lexora::shell::message_doubles {

class FakeUi : public platform::Ui {
 public:
  // Answers for the message boxes to come; when none is left a box gets
  // its unattended answer.
  std::deque<uint16_t> box_answers;
  std::vector<platform::MessageBoxModel> boxes;

  // What the person types into the next input box; nothing means Cancel.
  std::deque<std::optional<std::string>> input_answers;
  std::vector<platform::InputBoxModel> input_boxes;

  // Fills a dialog's model and says whether it ended with OK; unset, every
  // dialog answers Cancel.
  std::function<bool(platform::DialogModel&)> on_dialog;
  std::vector<int> dialogs_run;

  std::vector<platform::DialogModel*> opened;
  std::vector<platform::DialogModel*> closed;
  std::vector<std::string> status_texts;

  // Runs inside each PumpMessages, as a person's input would.
  std::function<void()> on_pump;
  int pumps = 0;

  uint16_t RunMessageBox(const platform::MessageBoxModel& box) override {
    boxes.push_back(box);
    if (box_answers.empty()) return box.unattended_answer;
    uint16_t answer = box_answers.front();
    box_answers.pop_front();
    return answer;
  }
  int RunStandardBox(const std::string&, const std::string&,
                     uint32_t) override {
    return 1;
  }
  bool RunInputBox(platform::InputBoxModel* box) override {
    input_boxes.push_back(*box);
    if (input_answers.empty()) return false;
    std::optional<std::string> answer = input_answers.front();
    input_answers.pop_front();
    if (!answer) return false;
    box->text = *answer;
    return true;
  }
  bool RunDialog(platform::DialogModel& dialog) override {
    dialogs_run.push_back(dialog.dialog_id());
    return on_dialog ? on_dialog(dialog) : false;
  }
  void OpenModeless(platform::DialogModel& dialog) override {
    opened.push_back(&dialog);
  }
  void CloseModeless(platform::DialogModel& dialog) override {
    closed.push_back(&dialog);
  }
  void Beep(platform::Beep) override {}
  bool ShiftHeld() override { return false; }
  void PumpMessages() override {
    ++pumps;
    if (on_pump) on_pump();
  }
  bool EscapePending() override { return false; }
  void SetFrameTitle(const std::string&) override {}
  void SetStatusText(const std::string& text) override {
    status_texts.push_back(text);
  }
};

class FakeClock : public platform::Clock {
 public:
  platform::LocalTime now;
  uint32_t tick = 0;

  platform::LocalTime Now() override { return now; }
  uint32_t TickCount() override { return tick; }
  int64_t UnixSeconds() override { return 0; }
};

// Files held in memory, with switches for the failures the log must
// survive.
class FakeFiles : public platform::Files {
 public:
  std::map<std::string, std::string> contents;
  std::set<std::string> cannot_open;  // every Open of these fails
  std::set<std::string> held_locked;  // locked by someone else
  // Writes keep only this many bytes and then fail; negative: no limit.
  int64_t write_budget = -1;
  int opens = 0;
  int writes_locked = 0;  // writes made while the writer held a lock
  int writes_unlocked = 0;

  std::unique_ptr<platform::File> Open(const std::string& path,
                                       platform::OpenMode mode,
                                       platform::FileError* error) override {
    ++opens;
    auto fail = [&](platform::FileError why) {
      if (error != nullptr) *error = why;
      return std::unique_ptr<platform::File>();
    };
    if (cannot_open.count(path))
      return fail(platform::FileError::kAccessDenied);
    bool exists = contents.count(path) != 0;
    switch (mode) {
      case platform::OpenMode::kRead:
      case platform::OpenMode::kReadWrite:
        if (!exists) return fail(platform::FileError::kNotFound);
        break;
      case platform::OpenMode::kCreate:
        contents[path].clear();
        break;
      case platform::OpenMode::kCreateNew:
        if (exists) return fail(platform::FileError::kExists);
        contents[path].clear();
        break;
    }
    return std::make_unique<MemoryFile>(this, path);
  }
  platform::FileInfo Stat(const std::string& path) override {
    platform::FileInfo info;
    auto it = contents.find(path);
    if (it != contents.end()) {
      info.exists = true;
      info.size = it->second.size();
    }
    return info;
  }
  bool Remove(const std::string& path) override {
    return contents.erase(path) != 0;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    auto it = contents.find(from);
    if (it == contents.end()) return false;
    contents[to] = it->second;
    contents.erase(from);
    return true;
  }
  std::string CurrentDirectory() override { return "/"; }
  bool SetCurrentDirectory(const std::string&) override { return true; }

 private:
  class MemoryFile : public platform::File {
   public:
    MemoryFile(FakeFiles* files, std::string path)
        : files_(files), path_(std::move(path)) {}

    int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override {
      const std::string& text = files_->contents[path_];
      if (offset >= text.size()) return 0;
      size_t n = std::min<size_t>(data.size(), text.size() - offset);
      std::copy_n(text.data() + offset, n, data.data());
      return static_cast<int64_t>(n);
    }
    bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
      ++(locked_ ? files_->writes_locked : files_->writes_unlocked);
      std::string& text = files_->contents[path_];
      size_t n = data.size();
      bool whole = true;
      if (files_->write_budget >= 0 &&
          static_cast<uint64_t>(files_->write_budget) < n) {
        n = static_cast<size_t>(files_->write_budget);
        whole = false;
        error_ = platform::FileError::kDiskFull;
      }
      if (files_->write_budget >= 0) files_->write_budget -= n;
      if (text.size() < offset + n) text.resize(offset + n);
      std::copy_n(data.data(), n, text.data() + offset);
      return whole;
    }
    int64_t Size() override {
      return static_cast<int64_t>(files_->contents[path_].size());
    }
    bool Truncate(uint64_t length) override {
      files_->contents[path_].resize(length);
      return true;
    }
    bool Commit() override { return true; }
    bool Lock(uint64_t, uint64_t, bool) override {
      if (files_->held_locked.count(path_)) {
        error_ = platform::FileError::kLocked;
        return false;
      }
      locked_ = true;
      return true;
    }
    bool Unlock(uint64_t, uint64_t) override {
      locked_ = false;
      return true;
    }
    platform::FileError error() const override { return error_; }
    const std::string& path() const override { return path_; }

   private:
    FakeFiles* files_;
    std::string path_;
    bool locked_ = false;
    platform::FileError error_ = platform::FileError::kNone;
  };
};

}  // namespace lexora::shell::message_doubles

#endif  // LEXORA_TESTS_SHELL_FAKE_MESSAGES_PLATFORM_H_
