/*
 * Shows a running operation's progress and carries a request to stop back to it. BeginProgress
 * creates the one dialog that the application state owns, StepProgress stores a new line, lets a
 * frame through when it is due and pumps messages, and EndProgress closes the dialog. PressStop
 * sets the shared stop flag, which the operation learns of from the result of StepProgress.
 */
#include "shell/progress.h"

#include <optional>
#include <utility>

#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/pump.h"
#include "shell/string_table.h"

namespace lexora::shell {
namespace {
constexpr size_t kMaxProgressFormat = 80;
constexpr uint32_t kDefaultInterval = 2000;

// Without a clock the time stands at 0, so OnTimer sees no time pass and shows no frame.
uint32_t TickCount(AppState& app) {
  return app.platform.clock != nullptr ? app.platform.clock->TickCount() : 0;
}

std::string StoppingText() {
  return std::string(LoadString(kTextStopping).value_or("Stopping..."));
}

}  // namespace

ProgressModel::ProgressModel(WindowId owner, std::string caption,
                             uint32_t start_tick)
    : owner_(owner), caption_(std::move(caption)), last_frame_(start_tick) {}

void ProgressModel::SetBuffer(std::string_view text) {
  // A line still waiting would otherwise be formatted by the next buffer() call and overwrite this
  // text.
  pending_.reset();
  buffer_.assign(text.substr(0, kBufferSize - 1));
}

bool ProgressModel::SetBufferFormat(std::string_view format,
                                    std::span<const FormatArg> args) {
  // Both refusals come before pending_ is touched, so the caller can fall back to SetBuffer with
  // text formatted at once.
  if (args.size() > kMaxPendingArgs) return false;
  PendingLine line{format};
  for (const FormatArg& arg : args) {
    if (arg.kind() != FormatArg::Kind::kInt) return false;
    line.args[line.count++] = arg;
  }
  pending_ = line;
  return true;
}

const std::string& ProgressModel::buffer() const {
  if (pending_) {
    std::string text = FormatText(
        pending_->format,
        std::span<const FormatArg>(pending_->args.data(), pending_->count));
    // Formatted once: later calls return buffer_ as it is until a new line is set.
    pending_.reset();
    buffer_.assign(std::string_view(text).substr(0, kBufferSize - 1));
  }
  return buffer_;
}

bool ProgressModel::OnTimer(uint32_t now, uint32_t interval) {
  // Unsigned difference, so the tick count may wrap.
  if (now - last_frame_ < interval) return false;
  // Counts from now, not from when the frame was due, so a late call is not followed by a burst of
  // frames.
  last_frame_ = now;
  icon_ = icon_ == kLastIcon ? kFirstIcon : icon_ + 1;
  if (shown_text_ != buffer()) shown_text_ = buffer();
  NotifyChanged();
  return true;
}

void ProgressModel::ConfirmStop(std::string_view stopping_text) {
  stop_confirmed_ = true;
  stop_enabled_ = false;
  SetBuffer(stopping_text);
  NotifyChanged();
}

uint32_t ProgressInterval(const AppState& app) {
  return app.settings.tick == 0 ? kDefaultInterval : app.settings.tick;
}

void BeginProgress(AppState& app, WindowId owner) {
  // Calls are not counted: a second begin keeps the open dialog, and the first EndProgress closes
  // it.
  if (app.messages.quiet_level > 0 || app.progress.dialog != nullptr) return;
  app.progress.stop = false;
  app.progress.dialog =
      std::make_unique<ProgressModel>(owner, app.program_title, TickCount(app));
  app.progress.frame_disabled = true;
  if (app.platform.ui != nullptr) {
    app.platform.ui->OpenModeless(*app.progress.dialog);
  }
}

bool StepProgress(AppState& app, unsigned message_id, FormatArgs args) {
  // While quiet, the stop flag is not read and no messages are pumped.
  if (app.messages.quiet_level > 0) return true;
  ProgressModel* dialog = app.progress.dialog.get();
  if (dialog == nullptr) return !app.progress.stop;

  if (app.progress.stop) {
    // Set again at each step, so the operation's own messages cannot replace the stopping text.
    dialog->SetBuffer(StoppingText());
  } else if (message_id != 0) {
    std::optional<std::string_view> format = LoadString(message_id);
    if (format) {
      std::string_view cut = format->substr(0, kMaxProgressFormat);
      std::span<const FormatArg> list(args.begin(), args.size());
      if (!dialog->SetBufferFormat(cut, list)) {
        dialog->SetBuffer(FormatText(cut, list));
      }
    }
  }
  dialog->OnTimer(TickCount(app), ProgressInterval(app));
  // Anything may run in here, even the end of this progress: the dialog
  // is not touched again.
  PumpMessages(app);
  return !app.progress.stop;
}

void EndProgress(AppState& app) {
  // Closed even while quiet: a dialog opened before the quiet began would
  // otherwise stay up and keep the frame disabled for good.
  if (app.progress.dialog == nullptr) return;
  app.progress.frame_disabled = false;
  app.progress.stop = false;
  // The state's pointer is empty before the UI is called, while the local one keeps the model
  // alive until CloseModeless returns.
  std::unique_ptr<ProgressModel> dialog = std::move(app.progress.dialog);
  if (app.platform.ui != nullptr) app.platform.ui->CloseModeless(*dialog);
}

void PressStop(AppState& app) {
  ProgressModel* dialog = app.progress.dialog.get();
  if (dialog == nullptr || dialog->stop_confirmed()) return;
  WindowId owner =
      dialog->owner() != kNoWindow ? dialog->owner() : kFrameWindow;
  uint16_t answer = ShowMessage(app, owner, kYesNo, kMsgAskStop);
  // The question is modal and anything may have ended the progress meanwhile.
  if (answer != kBtnYes || app.progress.dialog.get() != dialog) return;
  app.progress.stop = true;
  dialog->ConfirmStop(StoppingText());
}

void BusyCursorOn(AppState& app) { app.progress.busy_cursor = true; }

void BusyCursorOff(AppState& app) { app.progress.busy_cursor = false; }

}  // namespace lexora::shell
