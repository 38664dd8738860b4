#ifndef LEXORA_TESTS_SHELL_FAKE_MESSAGES_PLATFORM_H_
#define LEXORA_TESTS_SHELL_FAKE_MESSAGES_PLATFORM_H_

// Small doubles of the platform for the tests of messages, the log, progress
// and the input box: a Ui that records what it is asked and answers from a
// script, and a clock set by hand.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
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
  std::vector<std::string> reports;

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
  void Report(unsigned, const std::string& text) override {
    reports.push_back(text);
  }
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

}  // namespace lexora::shell::message_doubles

#endif  // LEXORA_TESTS_SHELL_FAKE_MESSAGES_PLATFORM_H_
