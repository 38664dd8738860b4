#include "platform/output_file.h"

#include <cerrno>
#include <optional>

namespace lexora::platform {

bool OutputFile::Open(Files& files, const std::string& path, OutputMode mode) {
  Discard();
  files_ = &files;
  offset_ = 0;
  stream_ = false;
  error_ = FileError::kNone;
  if (path == kStandardOutputName) {
    file_ = files.OpenStandardOutput();
    stream_ = true;
    return file_ != nullptr;
  }
  std::optional<LinkTarget> target = files.FollowLinks(path);
  if (!target) {
    files.set_last_error(ELOOP);
    return false;
  }
  FileInfo info = files.Stat(target->path);
  // Refused before the system is asked: the reason is the one it would give.
  if (info.is_directory) {
    files.set_last_error(EISDIR);
    return false;
  }
  if (info.is_special || target->open_file) {
    file_ = files.Open(target->path, OpenMode::kWrite);
    if (file_ == nullptr) return false;
    stream_ = info.is_special;
    if (stream_) return true;
    // A regular file reached only through its open descriptor cannot be
    // renamed over: it is emptied or appended to instead.
    if (mode == OutputMode::kReplace) {
      if (!file_->Truncate(0)) {
        file_.reset();
        return false;
      }
      return true;
    }
    return StartAtEnd();
  }
  // Renaming would replace a read-only file, which writing to it may not.
  if (info.exists && info.read_only) {
    files.set_last_error(EACCES);
    return false;
  }
  if (mode == OutputMode::kAppend && info.exists) {
    file_ = files.Open(target->path, OpenMode::kReadWrite);
    if (file_ == nullptr) return false;
    return StartAtEnd();
  }
  file_ = CreateUniqueFile(files, target->path + ".~", &temporary_);
  if (file_ == nullptr) return false;
  target_ = target->path;
  if (info.exists && !files.SetPermissions(temporary_, info.permissions)) {
    Discard();
    return false;
  }
  return true;
}

bool OutputFile::StartAtEnd() {
  int64_t size = file_->Size();
  if (size < 0) {
    file_.reset();
    return false;
  }
  offset_ = static_cast<uint64_t>(size);
  return true;
}

bool OutputFile::Append(std::span<const uint8_t> data) {
  if (file_ == nullptr) return false;
  if (!file_->WriteAt(offset_, data)) {
    error_ = file_->error();
    // A stream keeps what reached it; a file is cut back to where the
    // data began.
    if (!stream_) {
      KeepLastError keep(files_);
      file_->Truncate(offset_);
    }
    return false;
  }
  offset_ += data.size();
  return true;
}

bool OutputFile::Append(std::string_view text) {
  return Append(std::span<const uint8_t>(
      reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool OutputFile::Finish() {
  if (file_ == nullptr) return false;
  bool ok = file_->Commit();
  file_.reset();
  if (ok && !temporary_.empty()) ok = files_->Rename(temporary_, target_);
  if (!ok) {
    Discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void OutputFile::Discard() {
  file_.reset();
  if (!temporary_.empty() && files_ != nullptr) {
    KeepLastError keep(files_);
    files_->Remove(temporary_);
  }
  temporary_.clear();
}

bool OutputHasContents(Files& files, const std::string& path) {
  if (path == kStandardOutputName) return false;
  std::optional<LinkTarget> target = files.FollowLinks(path);
  if (!target) return false;
  FileInfo info = files.Stat(target->path);
  return info.exists && !info.is_directory && !info.is_special;
}

}  // namespace lexora::platform
