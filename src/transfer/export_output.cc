/*
 * Carries export text to the clipboard or a file through Open, any number of Write calls and one
 * Close. Clipboard text collects in memory and is handed over at Close; file text goes out at once
 * at offset_, which moves on only after a complete write. A non-empty temporary_path_ marks a
 * replacement not yet in place, and the destructor and Discard use it to decide whether there is a
 * file to remove.
 */
#include "transfer/export_output.h"

#include <span>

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

ExportOutput::~ExportOutput() {
  // Still set only when Close never finished the replacement, as after an early return in the
  // caller. An appended file has no temporary path and is left alone.
  if (!temporary_path_.empty() && files_ != nullptr) {
    file_.reset();
    files_->Remove(temporary_path_);
  }
}

bool ExportOutput::Open(shell::AppState& app, const std::string& path,
                        ExportOpen mode, bool utf8) {
  path_ = path;
  utf8_ = utf8;
  open_ = true;
  if (to_clipboard()) return true;
  files_ = app.platform.files;
  if (files_ != nullptr) {
    platform::FileInfo info = files_->Stat(path);
    bool writable = !info.is_directory && !(info.exists && info.read_only);
    // Appending to a file that does not exist falls through to the branch below and is written
    // like a replacement.
    if (writable && mode == ExportOpen::kAppend && info.exists) {
      file_ = files_->Open(path, platform::OpenMode::kReadWrite);
      if (file_ != nullptr) {
        int64_t size = file_->Size();
        if (size >= 0) {
          // Appended text starts after the old contents; a replacement starts at 0.
          offset_ = static_cast<uint64_t>(size);
        } else {
          file_.reset();
        }
      }
    } else if (writable) {
      file_ =
          platform::CreateUniqueFile(*files_, path + ".~", &temporary_path_);
    }
  }
  if (file_ == nullptr) {
    open_ = false;
    Report(app, shell::kMsgCannotOpen, path);
    return false;
  }
  return true;
}

bool ExportOutput::WriteAtEnd(shell::AppState& app, std::string_view bytes) {
  std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()),
                                bytes.size());
  int tries = 0;
  while (!file_->WriteAt(offset_, data)) {
    bool full = file_->error() == platform::FileError::kDiskFull;
    // Whatever part of the write reached the file goes again.
    file_->Truncate(offset_);
    if (!full || !shell::RetryAfterDiskFull(app, &tries)) {
      // Only failures other than a full disk are reported here; a full disk has already been put
      // to the user by RetryAfterDiskFull.
      if (!full) Report(app, shell::kMsgProblemWith, path_);
      return false;
    }
  }
  offset_ += bytes.size();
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

void ExportOutput::Discard(shell::AppState&) {
  file_.reset();
  if (!temporary_path_.empty()) files_->Remove(temporary_path_);
  temporary_path_.clear();
}

bool ExportOutput::Close(shell::AppState& app) {
  if (!open_) return false;
  // Cleared first, so a second Close or a late Write returns false without touching the output.
  open_ = false;
  if (to_clipboard()) {
    // Stays in this state when the platform has no clipboard, which then gives the same message as
    // a busy one.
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
  // The contents are committed before the rename, so the old file gives way only to one whose
  // commit succeeded. The handle is closed before the rename as well.
  bool ok = file_->Commit();
  if (ok && !temporary_path_.empty()) {
    file_.reset();
    ok = files_->Rename(temporary_path_, path_);
  }
  if (!ok) {
    // Removes the temporary file of a replacement; for an append it just closes the handle.
    Discard(app);
    Report(app, shell::kMsgProblemWith, path_);
    return false;
  }
  file_.reset();
  temporary_path_.clear();
  return true;
}

}  // namespace lexora::transfer
