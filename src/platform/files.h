#ifndef LEXORA_PLATFORM_FILES_H_
#define LEXORA_PLATFORM_FILES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lexora::platform {

enum class OpenMode {
  kRead,       // existing file, read only
  kReadWrite,  // existing file, read and write
  kCreate,     // create or truncate to empty, read and write
  kCreateNew,  // create; fails when the file exists
  kWrite,      // existing file, write only, never emptied: how a device or
               // a FIFO is written where it is
};

// Why the last operation on a file failed.
enum class FileError {
  kNone,
  kNotFound,
  kAccessDenied,
  kIsDirectory,
  kExists,
  kDiskFull,
  kLocked,  // a byte range is held by another open of the file
  kIo,
};

// One open file. Offsets and lengths are in bytes; every call reports failure
// through its result and leaves the reason in error().
class File {
 public:
  virtual ~File() = default;

  // Reads up to data.size() bytes at `offset`; returns the count read (short
  // at end of file) or -1.
  virtual int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) = 0;
  // Writes all of `data` at `offset`; returns false when not all was written
  // (the file may then hold part of it; callers cut it back with Truncate).
  virtual bool WriteAt(uint64_t offset, std::span<const uint8_t> data) = 0;
  // -1 on failure.
  virtual int64_t Size() = 0;
  virtual bool Truncate(uint64_t length) = 0;
  // Forces what was written to the disk.
  virtual bool Commit() = 0;
  // Passes on to the system the writes a file holds in memory (see
  // kept_file.h); nothing to do for a file that holds none.
  virtual bool Flush() { return true; }
  // Byte-range locks that hold between processes and between two opens of one
  // file in one process. They never wait: a range held elsewhere fails with
  // kLocked at once. Locks belong to the open, not the process: the same
  // File may lock a range again (changing shared to exclusive and back),
  // and destroying the File releases all of its locks. An exclusive lock
  // needs a file opened for writing (kAccessDenied otherwise); a zero length
  // or a range beyond 2^63 fails with kIo.
  virtual bool Lock(uint64_t offset, uint64_t length, bool exclusive) = 0;
  virtual bool Unlock(uint64_t offset, uint64_t length) = 0;

  virtual FileError error() const = 0;
  virtual const std::string& path() const = 0;
};

struct FileInfo {
  bool exists = false;
  bool is_directory = false;
  // A device, a FIFO or a socket: what is written to it flows through, so
  // it has no contents to replace.
  bool is_special = false;
  bool read_only = false;  // the current user may not write it
  uint64_t size = 0;
  uint32_t permissions = 0;  // the permission bits of its mode (07777)
};

// Where the symbolic links at the end of a path lead.
struct LinkTarget {
  // The name the links end at. A link to nothing ends at the name it holds:
  // a file written through it is made there.
  std::string path;
  // The path stands for an open file instead of leading to a name (as the
  // process's own descriptors do, which /dev/stdout leads through): such a
  // file can only be written where it is, under the name given, which
  // `path` then is.
  bool open_file = false;
};

// The system's error number (an errno value) that stands for `error`, for
// the files that are not the system's own; 0 for kNone.
int ErrorNumberOf(FileError error);

// The file system as the system sees it. Paths are used exactly as given.
//
// It remembers the outcome of the last call made through it or through a
// File it opened: the system's error number of that call, 0 when it
// succeeded. A message about a file that could not be opened, created, read
// or written gives the system's reason from it, so it must be read right
// after the failed call, before any other call through the same Files.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::unique_ptr<File> Open(const std::string& path, OpenMode mode,
                                     FileError* error = nullptr) = 0;
  // Follows symbolic links, as Open does.
  virtual FileInfo Stat(const std::string& path) = 0;
  // Follows the symbolic links at the end of `path`, each relative to the
  // directory that holds it; nothing when they go round in a loop.
  virtual std::optional<LinkTarget> FollowLinks(const std::string& path) = 0;
  // Sets a file's permission bits (07777).
  virtual bool SetPermissions(const std::string& path,
                              uint32_t permissions) = 0;
  // The program's standard output, written where it stands; its path() is
  // "-". Destroying the File leaves standard output open.
  virtual std::unique_ptr<File> OpenStandardOutput(
      FileError* error = nullptr) = 0;
  // Removes a file, never a directory.
  virtual bool Remove(const std::string& path) = 0;
  // Renames a file, replacing `to` when it exists.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual std::string CurrentDirectory() = 0;
  virtual bool SetCurrentDirectory(const std::string& path) = 0;

  bool Exists(const std::string& path) { return Stat(path).exists; }

  // The error number of the last call; 0 when it succeeded.
  int last_error() const { return *last_error_; }
  void set_last_error(int error_number) { *last_error_ = error_number; }

 protected:
  // The cell that holds the last error, for the Files opened to share.
  const std::shared_ptr<int>& last_error_cell() const { return last_error_; }
  // A Files that forwards to `inner` shares its cell, so that the inner
  // calls' errors are its own.
  void ShareLastError(Files& inner) { last_error_ = inner.last_error_; }

 private:
  std::shared_ptr<int> last_error_ = std::make_shared<int>(0);
};

// Keeps the last error of `files` as it was across calls that are not the
// ones a message would report on: the log's own writes, the removal of a
// temporary file after a failure.
class KeepLastError {
 public:
  explicit KeepLastError(Files* files)
      : files_(files), saved_(files != nullptr ? files->last_error() : 0) {}
  ~KeepLastError() {
    if (files_ != nullptr) files_->set_last_error(saved_);
  }
  KeepLastError(const KeepLastError&) = delete;
  KeepLastError& operator=(const KeepLastError&) = delete;

 private:
  Files* files_;
  int saved_;
};

// Creates a file no other has had: its name is `prefix` (which may begin
// with a directory) and a suffix unique to this process and call. Leaves the
// name in *path; null when no such file could be created.
std::unique_ptr<File> CreateUniqueFile(Files& files, const std::string& prefix,
                                       std::string* path);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(Files& files, const std::string& path, std::string* out);
// Which step of WriteWholeFile failed.
enum class WriteStep {
  kNone,
  kCreate,  // the file could not be made: a directory, write-protected, or
            // no file can be created where it goes
  kWrite,   // its contents could not be written, committed or put in place
};

// Creates or replaces a file with `contents` as an OutputFile does
// (platform/output_file.h): through the links at the end of the path, with
// the old file's permission bits, a device or a FIFO written where it is,
// "-" standard output. False on any failure, which leaves the old file as
// it was and the failing step in *failed; a write-protected file or a
// directory is never replaced.
bool WriteWholeFile(Files& files, const std::string& path,
                    std::string_view contents, WriteStep* failed = nullptr);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_FILES_H_
