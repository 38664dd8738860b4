#ifndef LEXORA_PLATFORM_FILES_H_
#define LEXORA_PLATFORM_FILES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace lexora::platform {

enum class OpenMode {
  kRead,       // existing file, read only
  kReadWrite,  // existing file, read and write
  kCreate,     // create or truncate to empty, read and write
  kCreateNew,  // create; fails when the file exists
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
  bool read_only = false;  // the current user may not write it
  uint64_t size = 0;
};

// The file system as the system sees it. Paths are used exactly as given.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::unique_ptr<File> Open(const std::string& path, OpenMode mode,
                                     FileError* error = nullptr) = 0;
  virtual FileInfo Stat(const std::string& path) = 0;
  // Removes a file, never a directory.
  virtual bool Remove(const std::string& path) = 0;
  // Renames a file, replacing `to` when it exists.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual std::string CurrentDirectory() = 0;
  virtual bool SetCurrentDirectory(const std::string& path) = 0;

  bool Exists(const std::string& path) { return Stat(path).exists; }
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

// Creates or replaces a file with `contents`; false on any failure, which
// leaves the old file as it was and the failing step in *failed. The new
// file gets the default mode, not the old one's; a write-protected file or a
// directory is never replaced.
bool WriteWholeFile(Files& files, const std::string& path,
                    std::string_view contents, WriteStep* failed = nullptr);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_FILES_H_
