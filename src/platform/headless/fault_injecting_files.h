#ifndef LEXORA_PLATFORM_HEADLESS_FAULT_INJECTING_FILES_H_
#define LEXORA_PLATFORM_HEADLESS_FAULT_INJECTING_FILES_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"

namespace lexora::platform {

// Files that forward to another Files and fail on request, so that the
// system's handling of a full disk, a file that will not open or a commit
// that does not reach the disk can be tested on real files.
//
// The full disk is a budget of free bytes, counted in file lengths as they
// change through this object: a write or truncate that makes a file longer
// spends the growth (a write beyond the end spends the gap too), one that
// makes it shorter gives the difference back, and so do removing a file,
// renaming over one and creating over one. A write that needs more than is
// left writes the bytes that fit, then fails with kDiskFull; a write within
// the file's length always succeeds. Truncate never grows a file past the
// budget: it fails with kDiskFull and changes nothing.
//
// The Files this wraps must outlive it, and it must outlive the files it
// opens.
class FaultInjectingFiles : public Files {
 public:
  // Shares the last error of `inner`: its calls are this one's.
  explicit FaultInjectingFiles(Files& inner) : inner_(inner) {
    ShareLastError(inner);
  }

  FaultInjectingFiles(const FaultInjectingFiles&) = delete;
  FaultInjectingFiles& operator=(const FaultInjectingFiles&) = delete;

  std::unique_ptr<File> Open(const std::string& path, OpenMode mode,
                             FileError* error = nullptr) override;
  FileInfo Stat(const std::string& path) override { return inner_.Stat(path); }
  std::optional<LinkTarget> FollowLinks(const std::string& path) override {
    return inner_.FollowLinks(path);
  }
  bool SetPermissions(const std::string& path, uint32_t permissions) override {
    return inner_.SetPermissions(path, permissions);
  }
  // Standard output fails on request as a file does.
  std::unique_ptr<File> OpenStandardOutput(FileError* error = nullptr) override;
  bool Remove(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::string CurrentDirectory() override { return inner_.CurrentDirectory(); }
  bool SetCurrentDirectory(const std::string& path) override {
    return inner_.SetCurrentDirectory(path);
  }

  // The disk holds `bytes` more from now on; clear_disk_full() makes it
  // unlimited again, as it starts.
  void set_free_space(uint64_t bytes) { free_space_ = bytes; }
  void clear_disk_full() { free_space_.reset(); }
  // Nothing when unlimited.
  std::optional<uint64_t> free_space() const { return free_space_; }

  // The next Open of exactly `path` fails with `error`; later ones do not.
  void FailNextOpen(const std::string& path, FileError error) {
    failing_opens_[path] = error;
  }
  // While not kNone, every Commit fails with this error.
  void set_commit_error(FileError error) { commit_error_ = error; }
  // While not kNone, every WriteAt fails with this error and writes
  // nothing.
  void set_write_error(FileError error) { write_error_ = error; }
  // While set, Rename or Remove fail and change nothing.
  void set_rename_fails(bool fails) { rename_fails_ = fails; }
  void set_remove_fails(bool fails) { remove_fails_ = fails; }

  // Commits that reached the wrapped Files and succeeded.
  int commit_count() const { return commit_count_; }
  // Calls of WriteAt and Truncate, failed ones too, on files whose name
  // ends in "." `extension`, since the last ResetWrites.
  int Writes(const std::string& extension) const;
  void ResetWrites() { writes_.clear(); }

  // Runs `hook` after each WriteAt with the file's path, whether or not
  // the write succeeded: a test's way to act between two steps of an
  // operation, as another program could. An empty one runs nothing.
  void set_after_write(std::function<void(const std::string& path)> hook) {
    after_write_ = std::move(hook);
  }

 private:
  class FaultFile;

  // Moves the budget by the change of a file's length.
  void Account(uint64_t old_length, uint64_t new_length);
  void CountWrite(const std::string& path);

  Files& inner_;
  std::optional<uint64_t> free_space_;
  std::map<std::string, FileError> failing_opens_;
  FileError commit_error_ = FileError::kNone;
  FileError write_error_ = FileError::kNone;
  std::map<std::string, int> writes_;
  std::function<void(const std::string& path)> after_write_;
  bool rename_fails_ = false;
  bool remove_fails_ = false;
  int commit_count_ = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_FAULT_INJECTING_FILES_H_
