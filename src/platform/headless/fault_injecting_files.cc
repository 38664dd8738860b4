#include "platform/headless/fault_injecting_files.h"

#include <algorithm>
#include <cstdint>

namespace lexora::platform {

class FaultInjectingFiles::FaultFile : public File {
 public:
  FaultFile(FaultInjectingFiles* owner, std::unique_ptr<File> inner)
      : owner_(owner), inner_(std::move(inner)) {}

  int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override {
    int64_t n = inner_->ReadAt(offset, data);
    error_ = inner_->error();
    return n;
  }

  // The call is counted before it is tried, so failed writes count too. The hook runs last, when
  // the budget has already been charged.
  bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
    owner_->CountWrite(path());
    bool ok = Write(offset, data);
    if (owner_->after_write_) owner_->after_write_(path());
    return ok;
  }

  int64_t Size() override {
    int64_t size = inner_->Size();
    error_ = inner_->error();
    return size;
  }

  bool Truncate(uint64_t length) override {
    owner_->CountWrite(path());
    int64_t before = inner_->Size();
    if (before < 0) return Forward(false);
    const uint64_t old_length = static_cast<uint64_t>(before);
    if (owner_->free_space_.has_value() && length > old_length &&
        length - old_length > *owner_->free_space_) {
      return Inject(FileError::kDiskFull);
    }
    bool ok = Forward(inner_->Truncate(length));
    AccountChange(old_length);
    return ok;
  }

  bool Commit() override {
    if (owner_->commit_error_ != FileError::kNone) {
      return Inject(owner_->commit_error_);
    }
    bool ok = Forward(inner_->Commit());
    if (ok) ++owner_->commit_count_;
    return ok;
  }

  bool Lock(uint64_t offset, uint64_t length, bool exclusive) override {
    return Forward(inner_->Lock(offset, length, exclusive));
  }

  bool Unlock(uint64_t offset, uint64_t length) override {
    return Forward(inner_->Unlock(offset, length));
  }

  FileError error() const override { return error_; }
  const std::string& path() const override { return inner_->path(); }

 private:
  bool Write(uint64_t offset, std::span<const uint8_t> data) {
    if (owner_->write_error_ != FileError::kNone) {
      return Inject(owner_->write_error_);
    }
    if (!owner_->free_space_.has_value() || data.size() > UINT64_MAX - offset) {
      return Forward(inner_->WriteAt(offset, data));
    }
    int64_t before = inner_->Size();
    if (before < 0) return Forward(false);
    const uint64_t length = static_cast<uint64_t>(before);
    const uint64_t allowed_end = length + *owner_->free_space_;
    const uint64_t end = offset + data.size();
    bool ok;
    if (end <= allowed_end) {
      ok = Forward(inner_->WriteAt(offset, data));
    } else {
      size_t fit =
          offset < allowed_end ? static_cast<size_t>(allowed_end - offset) : 0;
      if (fit > 0) inner_->WriteAt(offset, data.first(fit));
      ok = Inject(FileError::kDiskFull);
    }
    AccountChange(length);
    return ok;
  }

  bool Forward(bool ok) {
    error_ = inner_->error();
    return ok;
  }

  // A failure of this wrapper's own making; false.
  bool Inject(FileError error) {
    error_ = error;
    owner_->set_last_error(ErrorNumberOf(error));
    return false;
  }

  // Charges whatever the file's length did since it was `old_length`,
  // including what a failed call of the wrapped file left behind.
  void AccountChange(uint64_t old_length) {
    FileError saved = error_;
    KeepLastError keep(owner_);
    int64_t after = inner_->Size();
    error_ = saved;
    if (after >= 0) owner_->Account(old_length, static_cast<uint64_t>(after));
  }

  FaultInjectingFiles* const owner_;
  std::unique_ptr<File> inner_;
  FileError error_ = FileError::kNone;
};

int FaultInjectingFiles::Writes(const std::string& extension) const {
  auto it = writes_.find(extension);
  return it == writes_.end() ? 0 : it->second;
}

// A dot counts only after the last slash: "a/b.txt" is counted under "txt", while "a.d/b" has no
// extension and goes under the empty string.
void FaultInjectingFiles::CountWrite(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  bool has_extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  ++writes_[has_extension ? path.substr(dot + 1) : std::string()];
}

void FaultInjectingFiles::Account(uint64_t old_length, uint64_t new_length) {
  if (!free_space_.has_value()) return;
  if (new_length >= old_length) {
    // Growth beyond the budget stops at zero instead of wrapping: 8 bytes charged against 5 leave
    // 0.
    uint64_t growth = new_length - old_length;
    *free_space_ -= std::min(growth, *free_space_);
  } else {
    *free_space_ += old_length - new_length;
  }
}

std::unique_ptr<File> FaultInjectingFiles::Open(const std::string& path,
                                                OpenMode mode,
                                                FileError* error) {
  auto failing = failing_opens_.find(path);
  if (failing != failing_opens_.end()) {
    if (error != nullptr) *error = failing->second;
    set_last_error(ErrorNumberOf(failing->second));
    failing_opens_.erase(failing);
    return nullptr;
  }
  FileInfo before;
  if (mode == OpenMode::kCreate) before = inner_.Stat(path);
  std::unique_ptr<File> file = inner_.Open(path, mode, error);
  if (file == nullptr) return nullptr;
  if (before.exists && !before.is_directory) Account(before.size, 0);
  return std::make_unique<FaultFile>(this, std::move(file));
}

std::unique_ptr<File> FaultInjectingFiles::OpenStandardOutput(
    FileError* error) {
  std::unique_ptr<File> file = inner_.OpenStandardOutput(error);
  if (file == nullptr) return nullptr;
  return std::make_unique<FaultFile>(this, std::move(file));
}

bool FaultInjectingFiles::Remove(const std::string& path) {
  if (remove_fails_) {
    set_last_error(ErrorNumberOf(FileError::kIo));
    return false;
  }
  FileInfo before = inner_.Stat(path);
  if (!inner_.Remove(path)) return false;
  if (before.exists && !before.is_directory) Account(before.size, 0);
  return true;
}

bool FaultInjectingFiles::Rename(const std::string& from,
                                 const std::string& to) {
  if (rename_fails_) {
    set_last_error(ErrorNumberOf(FileError::kIo));
    return false;
  }
  FileInfo replaced;
  if (from != to) replaced = inner_.Stat(to);
  if (!inner_.Rename(from, to)) return false;
  if (replaced.exists && !replaced.is_directory) Account(replaced.size, 0);
  return true;
}

}  // namespace lexora::platform
