#include "platform/posix/posix_files.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace lexora::platform {

namespace {

// Offsets arrive unsigned and 64 bits wide; they are checked against this before the cast to
// off_t, which could otherwise turn them negative.
constexpr uint64_t kMaxOffset = std::numeric_limits<off_t>::max();

// A range must fit off_t, and a zero length would mean "to the end of the
// file and beyond" to fcntl, which no caller means.
bool ValidRange(uint64_t offset, uint64_t length) {
  // Written as a subtraction because offset + length could wrap; the offset test before it keeps
  // the subtraction from wrapping too.
  return length > 0 && offset <= kMaxOffset && length <= kMaxOffset - offset;
}

// How many symbolic links a path may pass through, as the kernel counts.
constexpr int kMaxLinks = 40;

// A character device, a FIFO or a socket: read and written in sequence,
// where offsets mean nothing.
bool IsStream(mode_t mode) {
  return S_ISCHR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
}

class PosixFile : public File {
 public:
  // A `stream` is read and written where it stands, whatever the offset;
  // `last_error` is the cell of the Files that opened it.
  PosixFile(int fd, std::string path, bool stream,
            std::shared_ptr<int> last_error)
      : fd_(fd),
        path_(std::move(path)),
        stream_(stream),
        last_error_(std::move(last_error)) {}
  ~PosixFile() override { ::close(fd_); }

  // A copy would close the same descriptor a second time.
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override {
    if (offset > kMaxOffset) return Fail(EOVERFLOW);
    size_t done = 0;
    while (done < data.size()) {
      uint64_t at = offset + done;
      if (at > kMaxOffset) break;
      ssize_t n = stream_ ? ::read(fd_, data.data() + done, data.size() - done)
                          : ::pread(fd_, data.data() + done, data.size() - done,
                                    static_cast<off_t>(at));
      if (n < 0) {
        if (errno == EINTR) continue;
        return Fail(errno);
      }
      if (n == 0) break;  // end of file
      done += static_cast<size_t>(n);
    }
    Succeed();
    return static_cast<int64_t>(done);
  }

  bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
    if (offset > kMaxOffset || data.size() > kMaxOffset - offset) {
      Fail(EFBIG);
      return false;
    }
    size_t done = 0;
    while (done < data.size()) {
      ssize_t n = stream_
                      ? ::write(fd_, data.data() + done, data.size() - done)
                      : ::pwrite(fd_, data.data() + done, data.size() - done,
                                 static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(errno);
        return false;
      }
      // A write that makes no progress would loop for ever.
      if (n == 0) {
        Fail(EIO);
        return false;
      }
      done += static_cast<size_t>(n);
    }
    Succeed();
    return true;
  }

  int64_t Size() override {
    struct stat st;
    if (::fstat(fd_, &st) != 0) return Fail(errno);
    Succeed();
    return static_cast<int64_t>(st.st_size);
  }

  bool Truncate(uint64_t length) override {
    if (length > kMaxOffset) {
      Fail(EFBIG);
      return false;
    }
    while (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
      if (errno == EINTR) continue;
      Fail(errno);
      return false;
    }
    Succeed();
    return true;
  }

  bool Commit() override {
    while (::fsync(fd_) != 0) {
      if (errno == EINTR) continue;
      // Devices and pipes have nothing to force to a disk.
      if (errno == EINVAL) break;
      Fail(errno);
      return false;
    }
    Succeed();
    return true;
  }

  bool Lock(uint64_t offset, uint64_t length, bool exclusive) override {
    return SetLock(offset, length, exclusive ? F_WRLCK : F_RDLCK);
  }

  bool Unlock(uint64_t offset, uint64_t length) override {
    return SetLock(offset, length, F_UNLCK);
  }

  FileError error() const override { return error_; }
  const std::string& path() const override { return path_; }

 private:
  // Records the error; returns -1 for the callers that return a count.
  int64_t Fail(int error_number, FileError error) {
    error_ = error;
    *last_error_ = error_number;
    return -1;
  }
  int64_t Fail(int error_number) {
    return Fail(error_number, FileErrorFromErrno(error_number));
  }
  void Succeed() {
    error_ = FileError::kNone;
    *last_error_ = 0;
  }

  bool SetLock(uint64_t offset, uint64_t length, short type) {
    if (!ValidRange(offset, length)) {
      Fail(EINVAL, FileError::kIo);
      return false;
    }
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset);
    lock.l_len = static_cast<off_t>(length);
    lock.l_pid = 0;  // required for open-file-description locks
    while (::fcntl(fd_, F_OFD_SETLK, &lock) != 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EACCES) {
        Fail(errno, FileError::kLocked);
      } else if (errno == EBADF) {
        // An exclusive lock needs a file opened for writing.
        Fail(errno, FileError::kAccessDenied);
      } else {
        Fail(errno);
      }
      return false;
    }
    Succeed();
    return true;
  }

  const int fd_;
  const std::string path_;
  const bool stream_;
  const std::shared_ptr<int> last_error_;
  FileError error_ = FileError::kNone;
};

bool InGroup(gid_t gid) {
  // Tested apart because getgroups need not include the effective group.
  if (gid == ::getegid()) return true;
  // A size of 0 asks only for the number of groups. If the second call fails, its -1 makes the
  // loop run zero times and the answer is false.
  int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  count = ::getgroups(count, groups.data());
  for (int i = 0; i < count; ++i) {
    if (groups[static_cast<size_t>(i)] == gid) return true;
  }
  return false;
}

// The first class that fits decides alone: with mode 0466 the owner gets read only, although group
// and others may write.
bool ReadOnlyByMode(const struct stat& st) {
  const uid_t euid = ::geteuid();
  if (euid == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (st.st_uid == euid) return (st.st_mode & S_IWUSR) == 0;
  if (InGroup(st.st_gid)) return (st.st_mode & S_IWGRP) == 0;
  return (st.st_mode & S_IWOTH) == 0;
}

}  // namespace

// Takes errno as an argument, so callers must read it before another call can change it. Codes
// without a case of their own become kIo.
FileError FileErrorFromErrno(int error_number) {
  switch (error_number) {
    case 0:
      return FileError::kNone;
    case ENOSPC:
    case EDQUOT:
      return FileError::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return FileError::kAccessDenied;
    case ENOENT:
    case ENOTDIR:
      return FileError::kNotFound;
    case EISDIR:
      return FileError::kIsDirectory;
    case EEXIST:
      return FileError::kExists;
    default:
      return FileError::kIo;
  }
}

std::unique_ptr<File> PosixFiles::Open(const std::string& path, OpenMode mode,
                                       FileError* error) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::kRead:
      flags |= O_RDONLY;
      break;
    case OpenMode::kReadWrite:
      flags |= O_RDWR;
      break;
    case OpenMode::kCreate:
      flags |= O_RDWR | O_CREAT | O_TRUNC;
      break;
    case OpenMode::kCreateNew:
      flags |= O_RDWR | O_CREAT | O_EXCL;
      break;
    case OpenMode::kWrite:
      flags |= O_WRONLY;
      break;
  }
  int error_number = 0;
  std::unique_ptr<File> file;
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error_number = errno;
  } else {
    // open(2) lets a directory be opened for reading; a file of ours never
    // is one.
    struct stat st;
    if (::fstat(fd, &st) != 0) {
      error_number = errno;
      ::close(fd);
    } else if (S_ISDIR(st.st_mode)) {
      error_number = EISDIR;
      ::close(fd);
    } else {
      file = std::make_unique<PosixFile>(fd, path, IsStream(st.st_mode),
                                         last_error_cell());
    }
  }
  set_last_error(error_number);
  if (error != nullptr) *error = FileErrorFromErrno(error_number);
  return file;
}

FileInfo PosixFiles::Stat(const std::string& path) {
  FileInfo info;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    set_last_error(errno);
    return info;
  }
  set_last_error(0);
  info.exists = true;
  info.is_directory = S_ISDIR(st.st_mode);
  info.is_special = !info.is_directory && !S_ISREG(st.st_mode);
  info.read_only = ReadOnlyByMode(st);
  info.size = info.is_directory ? 0 : static_cast<uint64_t>(st.st_size);
  info.permissions = static_cast<uint32_t>(st.st_mode & 07777);
  return info;
}

std::optional<LinkTarget> PosixFiles::FollowLinks(const std::string& path) {
  std::string current = path;
  for (int links = 0;; ++links) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (links == kMaxLinks) return std::nullopt;
    std::vector<char> text(static_cast<size_t>(st.st_size) + 2);
    ssize_t n = ::readlink(current.c_str(), text.data(), text.size());
    // A link that changed while it was read is read again.
    if (n < 0 || static_cast<size_t>(n) >= text.size()) continue;
    std::string target(text.data(), static_cast<size_t>(n));
    if (target.empty() || target.front() != '/') {
      size_t slash = current.rfind('/');
      target.insert(0, slash == std::string::npos
                           ? std::string()
                           : current.substr(0, slash + 1));
    }
    current = std::move(target);
  }
  if (current == path) return LinkTarget{path, false};
  // A link whose text does not lead to the file it opens stands for an open
  // file (a pipe's descriptor reads "pipe:[...]"). A link to nothing leads
  // to its text.
  struct stat given;
  if (::stat(path.c_str(), &given) != 0) return LinkTarget{current, false};
  struct stat reached;
  if (::stat(current.c_str(), &reached) != 0 ||
      reached.st_dev != given.st_dev || reached.st_ino != given.st_ino) {
    return LinkTarget{path, true};
  }
  return LinkTarget{current, false};
}

bool PosixFiles::SetPermissions(const std::string& path, uint32_t permissions) {
  return ::chmod(path.c_str(), static_cast<mode_t>(permissions & 07777)) == 0;
}

std::unique_ptr<File> PosixFiles::OpenStandardOutput(FileError* error) {
  // What the program printed through the C library goes first.
  std::fflush(stdout);
  int fd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) {
    set_last_error(errno);
    if (error != nullptr) *error = FileErrorFromErrno(errno);
    return nullptr;
  }
  set_last_error(0);
  if (error != nullptr) *error = FileError::kNone;
  // Standard output is written at its own position, which the program's
  // other output shares, even when it is a regular file.
  return std::make_unique<PosixFile>(fd, "-", true, last_error_cell());
}

bool PosixFiles::Remove(const std::string& path) {
  return Record(::unlink(path.c_str()) == 0);
}

bool PosixFiles::Rename(const std::string& from, const std::string& to) {
  return Record(::rename(from.c_str(), to.c_str()) == 0);
}

std::string PosixFiles::CurrentDirectory() {
  std::vector<char> buffer(256);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) {
      Record(false);
      return std::string();
    }
    buffer.resize(buffer.size() * 2);
  }
  Record(true);
  return std::string(buffer.data());
}

bool PosixFiles::SetCurrentDirectory(const std::string& path) {
  return Record(::chdir(path.c_str()) == 0);
}

bool PosixFiles::Record(bool ok) {
  set_last_error(ok ? 0 : errno);
  return ok;
}

}  // namespace lexora::platform
