#ifndef LEXORA_PLATFORM_HEADLESS_HEADLESS_UI_H_
#define LEXORA_PLATFORM_HEADLESS_HEADLESS_UI_H_

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace lexora::platform {

// The one line a headless run writes for a message box: "[NNN] text", with
// every line break of the text written as the two characters \n.
std::string MessageBoxLine(unsigned message_id, std::string_view text);
// The line for a box that was answered `answer`: as above, with the place
// the message was raised before the text ("[319] run.cmd:4: text"), and
// for a question (more than one button) the answer taken after it
// ("... -> No": the button's text without its accelerator mark, Cancel when
// the answer is no button of the box).
std::string MessageBoxLine(const MessageBoxModel& box, uint16_t answer);
// The line for a dialog that nobody fills in and so is cancelled:
// "[dialog] File Open: cancelled (nobody here to fill it in; ...)".
std::string CancelledDialogLine(const DialogModel& dialog);
// The line for a standard box: "[MessageBox] caption: text".
std::string StandardBoxLine(std::string_view caption, std::string_view text);

// A Ui with nobody in front of it, for lexora-cli and the tests. Every box
// is answered without waiting and reported as one line; what a person would
// have typed comes from a script, and everything asked is remembered so that
// tests can look at it. Lines are in the system's character set; whoever
// prints them converts.
class HeadlessUi : public Ui {
 public:
  using LineSink = std::function<void(const std::string&)>;
  using DialogHandler = std::function<bool(DialogModel&)>;

  struct StandardBox {
    std::string text;
    std::string caption;
    uint32_t style = 0;
  };

  HeadlessUi() = default;
  explicit HeadlessUi(LineSink sink) : sink_(std::move(sink)) {}

  HeadlessUi(const HeadlessUi&) = delete;
  HeadlessUi& operator=(const HeadlessUi&) = delete;

  // Answers with box.unattended_answer.
  uint16_t RunMessageBox(const MessageBoxModel& box) override;
  // Answers 1, OK.
  int RunStandardBox(const std::string& text, const std::string& caption,
                     uint32_t style) override;
  // Takes the next scripted answer: text for OK, nullopt for Cancel; with
  // none left, Cancel. An answer is cut to the box's max_chars as an edit
  // field would have, and an empty one cannot press OK in a box that
  // requires text, so it cancels.
  bool RunInputBox(InputBoxModel* box) override;
  // Runs the handler set for the dialog's id; without one, reports the
  // dialog as cancelled and answers Cancel.
  bool RunDialog(DialogModel& dialog) override;
  void OpenModeless(DialogModel& dialog) override;
  void CloseModeless(DialogModel& dialog) override;

  bool attended() const override { return false; }
  void Beep(platform::Beep kind) override { beeps_.push_back(kind); }
  bool ShiftHeld() override { return shift_held_; }
  // Counts the call and runs the pump callback, so that a test can act
  // while an operation is running; a callback that pumps again is not
  // re-entered.
  void PumpMessages() override;
  bool EscapePending() override { return escape_pending_; }
  // Printed as a message line, and kept with the reports.
  void Report(unsigned message_id, const std::string& text) override;
  void SetFrameTitle(const std::string& title) override {
    frame_title_ = title;
  }
  void SetStatusText(const std::string& text) override { status_text_ = text; }

  // Scripting.
  void set_sink(LineSink sink) { sink_ = std::move(sink); }
  // A long unattended run reports through the sink only, so that what it
  // has shown does not pile up in memory.
  void set_keep_history(bool keep) { keep_history_ = keep; }
  void QueueInput(std::optional<std::string> answer) {
    input_answers_.push_back(std::move(answer));
  }
  void SetDialogHandler(int dialog_id, DialogHandler handler);
  void set_pump_callback(std::function<void()> callback) {
    pump_callback_ = std::move(callback);
  }
  void set_shift_held(bool held) { shift_held_ = held; }
  void set_escape_pending(bool pending) { escape_pending_ = pending; }

  // What happened.
  const std::vector<std::string>& lines() const { return lines_; }
  void ClearLines() { lines_.clear(); }
  const std::vector<MessageBoxModel>& message_boxes() const {
    return message_boxes_;
  }
  // The message numbers of the boxes shown, from the `from`th on.
  std::vector<unsigned> message_ids(size_t from = 0) const;
  struct ReportLine {
    unsigned message_id = 0;
    std::string text;
  };
  const std::vector<ReportLine>& reports() const { return reports_; }
  const std::vector<StandardBox>& standard_boxes() const {
    return standard_boxes_;
  }
  const std::vector<InputBoxModel>& input_boxes() const { return input_boxes_; }
  size_t pending_inputs() const { return input_answers_.size(); }
  const std::vector<int>& dialogs_run() const { return dialogs_run_; }
  bool IsOpen(const DialogModel& dialog) const;
  const std::vector<DialogModel*>& open_modeless() const {
    return open_modeless_;
  }
  const std::vector<platform::Beep>& beeps() const { return beeps_; }
  int pump_count() const { return pump_count_; }
  const std::string& frame_title() const { return frame_title_; }
  const std::string& status_text() const { return status_text_; }

 private:
  void Emit(std::string line);

  LineSink sink_;
  std::vector<std::string> lines_;
  std::vector<MessageBoxModel> message_boxes_;
  std::vector<StandardBox> standard_boxes_;
  std::vector<ReportLine> reports_;
  std::vector<InputBoxModel> input_boxes_;
  std::deque<std::optional<std::string>> input_answers_;
  std::map<int, DialogHandler> dialog_handlers_;
  std::vector<int> dialogs_run_;
  std::vector<DialogModel*> open_modeless_;
  std::vector<platform::Beep> beeps_;
  std::function<void()> pump_callback_;
  bool in_pump_callback_ = false;
  int pump_count_ = 0;
  bool shift_held_ = false;
  bool escape_pending_ = false;
  bool keep_history_ = true;
  std::string frame_title_;
  std::string status_text_;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_HEADLESS_UI_H_
