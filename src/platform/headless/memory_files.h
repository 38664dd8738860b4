#ifndef LEXORA_PLATFORM_HEADLESS_MEMORY_FILES_H_
#define LEXORA_PLATFORM_HEADLESS_MEMORY_FILES_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace lexora::platform {

// A file system held in memory, with faults on request, for tests that
// need no disk. Paths are compared exactly, as on disk, and are never made
// absolute. Like the real one, a directory opens for reading but cannot be
// read. An open file keeps its contents even when its path is removed or
// renamed, as an open file on disk does.
class MemoryFiles : public Files {
 public:
  // A file with these contents, replacing any of that path; `read_only`
  // puts it in the set below.
  void AddFile(const std::string& path, std::string contents,
               bool read_only = false);
  void AddDirectory(const std::string& path) { directories_.insert(path); }

  bool HasFile(const std::string& path) const { return files_.count(path) > 0; }
  // The file's contents; nothing when there is no such file.
  std::optional<std::string> Contents(const std::string& path) const;
  // Every file's path, in order.
  std::vector<std::string> Paths() const;

  std::unique_ptr<File> Open(const std::string& path, OpenMode mode,
                             FileError* error = nullptr) override;
  FileInfo Stat(const std::string& path) override;
  bool Remove(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::string CurrentDirectory() override { return current_directory_; }
  bool SetCurrentDirectory(const std::string& path) override {
    current_directory_ = path;
    return true;
  }

  // Faults, each by exact path unless said otherwise.
  std::set<std::string> read_only;    // opens for writing are refused
  std::set<std::string> unopenable;   // every open is refused
  std::set<std::string> unreadable;   // opens, but every read fails
  std::set<std::string> held_locked;  // locked by another program
  // Writes to a file whose path begins with one of these fail and write
  // nothing: a full disk under that directory.
  std::set<std::string> full_directories;
  // Writes keep only this many bytes in all, then fail; negative: no limit.
  int64_t write_budget = -1;
  bool rename_fails = false;
  bool commit_fails = false;

  // What was asked of it.
  int opens = 0;            // calls of Open, refused ones too
  int writes_locked = 0;    // writes through a file holding a lock
  int writes_unlocked = 0;  // writes through one that holds none

 private:
  class MemoryFile;

  std::map<std::string, std::shared_ptr<std::string>> files_;
  std::set<std::string> directories_;
  std::string current_directory_ = "/";
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_MEMORY_FILES_H_
