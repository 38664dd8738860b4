/*
 * Sends export text to a file or gathers it for the clipboard, as the path given to Open decides.
 * open_ guards the order of calls: Write and Close return false unless an Open succeeded before
 * them. File text goes through WriteAtEnd, which deals with failures; clipboard text collects in
 * clipboard_text_ and is handed over in one piece at Close.
 */
#include "transfer/export_output.h"

#include "platform/charset_1252.h"
#include "platform/clipboard.h"
#include "shell/app_state.h"
#include "shell/disk_full.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::transfer {

namespace {

void Report(shell::AppState& app, unsigned message, const std::string& path) {
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, message, {path});
}

}  // namespace

bool ExportOutput::Open(shell::AppState& app, const std::string& path,
                        ExportOpen mode, bool utf8) {
  path_ = path;
  utf8_ = utf8;
  open_ = true;
  if (to_clipboard()) return true;
  if (app.platform.files == nullptr ||
      !file_.Open(*app.platform.files, path,
                  mode == ExportOpen::kAppend
                      ? platform::OutputMode::kAppend
                      : platform::OutputMode::kReplace)) {
    open_ = false;
    Report(app, shell::kMsgCannotOpen, path);
    return false;
  }
  return true;
}

bool ExportOutput::WriteAtEnd(shell::AppState& app, std::string_view bytes) {
  // tries lives for this one block of bytes, so each Write starts counting retries afresh. A full
  // disk that is not retried returns without a report from here; other errors name the output.
  int tries = 0;
  while (!file_.Append(bytes)) {
    bool full = file_.error() == platform::FileError::kDiskFull;
    if (!full || !shell::RetryAfterDiskFull(app, &tries)) {
      if (!full) Report(app, shell::kMsgProblemWith, path_);
      return false;
    }
  }
  return true;
}

bool ExportOutput::Write(shell::AppState& app, std::string_view text) {
  if (!open_) return false;
  if (to_clipboard()) {
    clipboard_text_.append(text);
    return true;
  }
  if (utf8_) return WriteAtEnd(app, platform::Windows1252ToUtf8(text));
  return WriteAtEnd(app, text);
}

bool ExportOutput::Close(shell::AppState& app) {
  if (!open_) return false;
  open_ = false;
  if (to_clipboard()) {
    // Starting from kInUse makes a missing clipboard end in the same message as a busy one.
    platform::ClipboardStatus status = platform::ClipboardStatus::kInUse;
    if (app.platform.clipboard != nullptr) {
      status = app.platform.clipboard->SetText(clipboard_text_);
    }
    clipboard_text_.clear();
    if (status != platform::ClipboardStatus::kOk) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgClipboardInUse);
      return false;
    }
    return true;
  }
  if (!file_.Finish()) {
    Report(app, shell::kMsgProblemWith, path_);
    return false;
  }
  return true;
}

}  // namespace lexora::transfer
