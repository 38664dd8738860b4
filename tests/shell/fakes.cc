/*
 * Implements a file system held in memory for tests. Open checks the path and mode against the
 * maps of directories and files, then hands out a MemoryFile that shares the stored bytes, so what
 * one handle writes is seen by others on the same data. Refusals at opening go to the caller's
 * error pointer, while refused reads and writes are kept in the handle.
 */
#include "shell/fakes.h"

#include <algorithm>
#include <span>

namespace lexora::testing {
namespace {

class MemoryFile : public platform::File {
 public:
  MemoryFile(std::string path, std::shared_ptr<std::string> data, bool readable,
             bool writable)
      : path_(std::move(path)),
        data_(std::move(data)),
        readable_(readable),
        writable_(writable) {}

  int64_t ReadAt(uint64_t offset, std::span<uint8_t> out) override {
    if (!readable_) {
      error_ = platform::FileError::kIo;
      return -1;
    }
    // Also keeps the subtraction below from wrapping. With 10 bytes stored, a read of 4 at offset
    // 8 gives 2, and one at offset 10 gives 0.
    if (offset >= data_->size()) return 0;
    size_t n = std::min<size_t>(out.size(), data_->size() - offset);
    std::copy_n(data_->data() + offset, n, out.data());
    return static_cast<int64_t>(n);
  }
  bool WriteAt(uint64_t offset, std::span<const uint8_t> in) override {
    if (!writable_) {
      error_ = platform::FileError::kAccessDenied;
      return false;
    }
    // A write past the end fills the gap with zero bytes: 2 bytes at offset 5 of a 3-byte file
    // make it 7 long.
    if (data_->size() < offset + in.size()) data_->resize(offset + in.size());
    std::copy(in.begin(), in.end(), data_->begin() + offset);
    return true;
  }
  int64_t Size() override { return static_cast<int64_t>(data_->size()); }
  bool Truncate(uint64_t length) override {
    data_->resize(length);
    return true;
  }
  bool Commit() override { return true; }
  bool Lock(uint64_t, uint64_t, bool) override { return true; }
  bool Unlock(uint64_t, uint64_t) override { return true; }
  platform::FileError error() const override { return error_; }
  const std::string& path() const override { return path_; }

 private:
  std::string path_;
  std::shared_ptr<std::string> data_;
  bool readable_;
  bool writable_;
  // Set by a refused read or write; later calls that succeed do not reset it.
  platform::FileError error_ = platform::FileError::kNone;
};

// The error pointer may be null. Open writes to it only on failure, so its value means nothing
// after a success.
void Fail(platform::FileError* error, platform::FileError why) {
  if (error != nullptr) *error = why;
}

}  // namespace

std::unique_ptr<platform::File> MemoryFiles::Open(const std::string& path,
                                                  platform::OpenMode mode,
                                                  platform::FileError* error) {
  using platform::OpenMode;
  if (directories_.count(path)) {
    if (mode != OpenMode::kRead) {
      Fail(error, platform::FileError::kIsDirectory);
      return nullptr;
    }
    // A directory opens for reading, but its handle is marked unreadable, so the failure shows
    // only at the first ReadAt, as kIo.
    return std::make_unique<MemoryFile>(path, std::make_shared<std::string>(),
                                        false, false);
  }
  auto it = files_.find(path);
  if (mode == OpenMode::kCreateNew && it != files_.end()) {
    Fail(error, platform::FileError::kExists);
    return nullptr;
  }
  if ((mode == OpenMode::kRead || mode == OpenMode::kReadWrite) &&
      it == files_.end()) {
    Fail(error, platform::FileError::kNotFound);
    return nullptr;
  }
  // Comes before the creating step, so kCreate cannot empty a read-only file.
  if (it != files_.end() && it->second.read_only && mode != OpenMode::kRead) {
    Fail(error, platform::FileError::kAccessDenied);
    return nullptr;
  }
  if (it == files_.end() || mode == OpenMode::kCreate) {
    AddFile(path, std::string());
    // Looked up again because the iterator was end() if the file was new.
    it = files_.find(path);
  }
  return std::make_unique<MemoryFile>(
      path, it->second.data, !unreadable_.count(path), mode != OpenMode::kRead);
}

platform::FileInfo MemoryFiles::Stat(const std::string& path) {
  platform::FileInfo info;
  if (directories_.count(path)) {
    info.exists = true;
    info.is_directory = true;
    return info;
  }
  auto it = files_.find(path);
  if (it == files_.end()) return info;
  info.exists = true;
  info.read_only = it->second.read_only;
  info.size = it->second.data->size();
  return info;
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
  auto it = files_.find(from);
  if (it == files_.end()) return false;
  // Copied before the erase, which invalidates the iterator. Erasing before storing also keeps a
  // file renamed to its own name. An existing target is replaced.
  Node node = it->second;
  files_.erase(it);
  files_[to] = node;
  return true;
}

}  // namespace lexora::testing
