#ifndef LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_
#define LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

// Test doubles for what the commands call in the shell and the platform,
// kept until the shell's own message, log, input box, time format, pump and
// menu state code is on main.

namespace lexora::testing {

struct RecordedMessage {
  unsigned id = 0;
  std::string text;
  bool shown = false;  // false while quiet
};

struct RecordedInputBox {
  unsigned title_id = 0;
  unsigned prompt_id = 0;
  int max_chars = 0;
  unsigned flags = 0;
};

// What the shell doubles saw and how they answer.
struct FakeShell {
  std::vector<RecordedMessage> messages;
  std::vector<std::string> log;
  uint16_t answer = 0x0010;  // what a shown message box answers
  std::vector<RecordedInputBox> input_boxes;
  std::optional<std::string> input_answer;  // nothing: Cancel
  uint32_t menu_state = 0;
  int pumps = 0;

  static FakeShell& Get();
  void Reset() { *this = FakeShell(); }
  std::vector<unsigned> MessageIds() const;
};

class FakeUi : public platform::Ui {
 public:
  struct StandardBox {
    std::string text, caption;
    uint32_t style = 0;
  };

  uint16_t RunMessageBox(const platform::MessageBoxModel& box) override;
  int RunStandardBox(const std::string& text, const std::string& caption,
                     uint32_t style) override;
  bool RunInputBox(platform::InputBoxModel* box) override;
  bool RunDialog(platform::DialogModel& dialog) override;
  void OpenModeless(platform::DialogModel&) override {}
  void CloseModeless(platform::DialogModel&) override {}
  void Beep(platform::Beep) override {}
  bool ShiftHeld() override { return shift_held; }
  void PumpMessages() override { ++pumps; }
  bool EscapePending() override { return false; }
  void SetFrameTitle(const std::string& title) override { frame_title = title; }
  void SetStatusText(const std::string& text) override { status_text = text; }

  bool shift_held = false;
  int pumps = 0;
  std::vector<StandardBox> standard_boxes;
  std::vector<int> dialogs;
  // Called with each dialog run, to look inside the model.
  void (*inspect_dialog)(platform::DialogModel&) = nullptr;
  std::string frame_title, status_text;
};

class FakeClipboard : public platform::Clipboard {
 public:
  platform::ClipboardStatus GetText(std::string* text) override {
    if (status == platform::ClipboardStatus::kOk) *text = this->text;
    return status;
  }
  platform::ClipboardStatus SetText(const std::string& text) override {
    this->text = text;
    return platform::ClipboardStatus::kOk;
  }

  std::string text;
  platform::ClipboardStatus status = platform::ClipboardStatus::kOk;
};

class FakeClock : public platform::Clock {
 public:
  platform::LocalTime Now() override { return now; }
  uint32_t TickCount() override { return 0; }
  int64_t UnixSeconds() override { return 0; }

  platform::LocalTime now{2026, 12, 22, 3, 4, 5, 2};
};

// Records directory changes; everything else is left to the real files.
class FakeFiles : public platform::Files {
 public:
  std::unique_ptr<platform::File> Open(const std::string&, platform::OpenMode,
                                       platform::FileError* error) override {
    if (error != nullptr) *error = platform::FileError::kNotFound;
    return nullptr;
  }
  platform::FileInfo Stat(const std::string&) override { return {}; }
  bool Remove(const std::string&) override { return false; }
  bool Rename(const std::string&, const std::string&) override { return false; }
  std::string CurrentDirectory() override { return current; }
  bool SetCurrentDirectory(const std::string& path) override {
    requested.push_back(path);
    if (!accept) return false;
    current = path;
    return true;
  }

  std::string current = "/";
  bool accept = true;
  std::vector<std::string> requested;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_
