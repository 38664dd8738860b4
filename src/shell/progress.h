#ifndef LEXORA_SHELL_PROGRESS_H_
#define LEXORA_SHELL_PROGRESS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/model.h"
#include "shell/format.h"
#include "shell/messages.h"

namespace lexora::shell {

struct AppState;

// The progress dialog (1100): an animated icon, one line of text that
// changes at most once per Tick, and a Stop button. The long operation only
// fills the text buffer; the dialog's own timer shows it, so the operation
// never paints and the text cannot flicker whatever the call rate.
class ProgressModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 1100;
  static constexpr int kIconControl = 1111;
  static constexpr int kTextControl = 1101;
  static constexpr int kStopButton = 1;
  static constexpr int kFirstIcon = 10;
  static constexpr int kLastIcon = 13;
  // The buffer holds 128 bytes with its terminator.
  static constexpr size_t kBufferSize = 128;

  ProgressModel(WindowId owner, std::string caption, uint32_t start_tick);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption_; }
  WindowId owner() const { return owner_; }
  const std::string& caption() const { return caption_; }

  // What the operation last asked to show; cut to kBufferSize - 1 bytes.
  void SetBuffer(std::string_view text);
  // The same for `format` (which must outlive the dialog, as the string
  // table's texts do) with whole numbers only, formatted when the buffer is
  // first looked at: an operation may step far more often than the timer
  // shows its line. False, and nothing set, for other arguments.
  bool SetBufferFormat(std::string_view format,
                       std::span<const FormatArg> args);
  const std::string& buffer() const;
  const std::string& shown_text() const { return shown_text_; }
  int icon() const { return icon_; }

  // The timer: when at least `interval` milliseconds have passed since the
  // last frame, shows the next icon and the buffer's text. True when a
  // frame was shown.
  bool OnTimer(uint32_t now, uint32_t interval);

  // The person confirmed the stop: Stop is disabled, "Stopping..." waits
  // in the buffer.
  void ConfirmStop(std::string_view stopping_text);
  bool stop_confirmed() const { return stop_confirmed_; }
  bool stop_enabled() const { return stop_enabled_; }

 private:
  WindowId owner_;
  std::string caption_;
  static constexpr size_t kMaxPendingArgs = 4;
  struct PendingLine {
    std::string_view format;
    std::array<FormatArg, kMaxPendingArgs> args{0, 0, 0, 0};
    size_t count = 0;
  };
  mutable std::string buffer_;
  mutable std::optional<PendingLine> pending_;
  std::string shown_text_ = "Wait...";
  int icon_ = kFirstIcon;
  uint32_t last_frame_;
  bool stop_confirmed_ = false;
  bool stop_enabled_ = true;
};

struct ProgressState {
  std::unique_ptr<ProgressModel> dialog;  // null while no progress is shown
  // Set once the person has confirmed a stop; outlives the dialog until the
  // next BeginProgress or EndProgress.
  bool stop = false;
  // The frame takes no input while a progress dialog is open.
  bool frame_disabled = false;
  bool busy_cursor = false;
};

// Milliseconds between frames: the Tick setting, 0 meaning 2000.
uint32_t ProgressInterval(const AppState& app);

void BeginProgress(AppState& app, WindowId owner);
// True to go on; false once the person has chosen to stop.
bool StepProgress(AppState& app, unsigned message_id, FormatArgs args = {});
void EndProgress(AppState& app);
// The Stop button, Enter or Escape in the progress dialog: asks once
// whether to stop.
void PressStop(AppState& app);

// The hourglass over the frame while a command works without a dialog.
void BusyCursorOn(AppState& app);
void BusyCursorOff(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_PROGRESS_H_
