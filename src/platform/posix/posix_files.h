#ifndef LEXORA_PLATFORM_POSIX_POSIX_FILES_H_
#define LEXORA_PLATFORM_POSIX_POSIX_FILES_H_

#include <memory>
#include <string>

#include "platform/files.h"

namespace lexora::platform {

// The reason a POSIX call failed, in the system's terms.
FileError FileErrorFromErrno(int error_number);

// Files on the local file system through open(2) and friends. Byte-range
// locks are open-file-description locks: they belong to one Open, so two
// opens of one file conflict even inside one process, and they go away when
// the File is destroyed.
class PosixFiles : public Files {
 public:
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode,
                             FileError* error = nullptr) override;
  // read_only looks at the mode bits that apply to the effective user: the
  // owner's when it owns the file, else the group's when it is in the
  // group, else the others'. The superuser may write whatever the bits say,
  // so for it a file is read only when no one has a write bit; that is what
  // marking a file read only (chmod a-w) looks like.
  FileInfo Stat(const std::string& path) override;
  // A link that does not lead to the file it opens, as those of
  // /proc/self/fd for a pipe or a deleted file, stands for an open file.
  std::optional<LinkTarget> FollowLinks(const std::string& path) override;
  bool SetPermissions(const std::string& path, uint32_t permissions) override;
  std::unique_ptr<File> OpenStandardOutput(FileError* error = nullptr) override;
  bool Remove(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::string CurrentDirectory() override;
  bool SetCurrentDirectory(const std::string& path) override;

 private:
  // Keeps errno as the last error when a call failed; returns `ok`.
  bool Record(bool ok);
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_POSIX_POSIX_FILES_H_
