/*
 * Keeps a file system in memory: names map to shared strings, with links, directories, devices and
 * permissions held in separate tables. Open resolves links, checks the simulated faults and hands
 * out a MemoryFile that shares the string, so every open of a file sees the others' writes. Each
 * MemoryFile also reads its owner's fault settings and updates its counters on later calls, so the
 * MemoryFiles must outlive the files it opens.
 */
#include "platform/headless/memory_files.h"

#include <algorithm>
#include <span>
#include <utility>

namespace lexora::platform {

// One open of a file. It holds its own share of the contents, so reads and writes go on working
// after the name is removed or given to another file.
class MemoryFiles::MemoryFile : public File {
 public:
  // `contents` is null for a directory.
  // A `stream` takes every write at its end and cannot be cut.
  MemoryFile(MemoryFiles& owner, std::string path,
             std::shared_ptr<std::string> contents, bool writable,
             bool stream = false)
      : owner_(owner),
        path_(std::move(path)),
        contents_(std::move(contents)),
        writable_(writable),
        stream_(stream) {}

  int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override {
    // The owner's set is consulted on each read, so a test can make a file unreadable while it is
    // open.
    if (contents_ == nullptr || owner_.unreadable.count(path_) > 0) {
      return Fail(FileError::kIo);
    }
    Succeed();
    // This also keeps the subtraction below from wrapping round. With 10 bytes of contents, a
    // 4-byte read at 8 returns 2 and one at 10 returns 0.
    if (offset >= contents_->size()) return 0;
    size_t n = std::min<size_t>(data.size(), contents_->size() - offset);
    std::copy_n(contents_->data() + offset, n, data.data());
    return static_cast<int64_t>(n);
  }

  bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
    // Counted before any check, so refused writes are included; the lock state is that of this
    // open, not of other opens of the path.
    ++(locked_ ? owner_.writes_locked : owner_.writes_unlocked);
    if (!writable_ || contents_ == nullptr) {
      Fail(FileError::kAccessDenied);
      return false;
    }
    for (const std::string& directory : owner_.full_directories) {
      if (path_.starts_with(directory)) {
        Fail(FileError::kDiskFull);
        return false;
      }
    }
    if (stream_) offset = contents_->size();
    size_t n = data.size();
    bool whole = true;
    // Must come before the budget check: a short write calls Fail afterwards, and its error has to
    // be the one that remains.
    Succeed();
    // A negative budget means no limit. The budget counts bytes written, overwritten ones
    // included: with 3 left, a 5-byte write stores the first 3, leaves 0, and returns false with
    // kDiskFull.
    if (owner_.write_budget >= 0) {
      if (static_cast<uint64_t>(owner_.write_budget) < n) {
        n = static_cast<size_t>(owner_.write_budget);
        whole = false;
        Fail(FileError::kDiskFull);
      }
      owner_.write_budget -= static_cast<int64_t>(n);
    }
    // A write beyond the end fills the gap with zero bytes, as resize does.
    if (contents_->size() < offset + n) contents_->resize(offset + n);
    std::copy_n(data.data(), n, contents_->begin() + offset);
    return whole;
  }

  int64_t Size() override {
    Succeed();
    return contents_ == nullptr ? 0 : static_cast<int64_t>(contents_->size());
  }

  bool Truncate(uint64_t length) override {
    if (stream_) {
      Fail(FileError::kIo);
      return false;
    }
    if (!writable_ || contents_ == nullptr) {
      Fail(FileError::kAccessDenied);
      return false;
    }
    Succeed();
    // A length beyond the present end extends the file with zero bytes.
    contents_->resize(length);
    return true;
  }

  bool Commit() override {
    if (owner_.commit_fails) {
      Fail(FileError::kIo);
      return false;
    }
    Succeed();
    return true;
  }

  // The range and the mode are ignored: a path is either held by someone else, as listed in
  // held_locked, or free. Two opens in this object do not block each other.
  bool Lock(uint64_t, uint64_t, bool) override {
    if (owner_.held_locked.count(path_) > 0) {
      Fail(FileError::kLocked);
      return false;
    }
    Succeed();
    locked_ = true;
    return true;
  }

  bool Unlock(uint64_t, uint64_t) override {
    Succeed();
    locked_ = false;
    return true;
  }

  FileError error() const override { return error_; }
  const std::string& path() const override { return path_; }

 private:
  // Records the error; returns -1 for the callers that return a count.
  int64_t Fail(FileError error) {
    error_ = error;
    owner_.set_last_error(ErrorNumberOf(error));
    return -1;
  }
  // A successful call leaves error() as it was, as before.
  void Succeed() { owner_.set_last_error(0); }

  MemoryFiles& owner_;
  std::string path_;
  std::shared_ptr<std::string> contents_;
  bool writable_;
  bool stream_;
  bool locked_ = false;
  FileError error_ = FileError::kNone;
};

void MemoryFiles::AddFile(const std::string& path, std::string contents,
                          bool read_only_file) {
  // Clears a link, permissions or device mark left under the name. Files already open on the old
  // contents keep them, since a new string is made below.
  Remove(path);
  files_[path] = std::make_shared<std::string>(std::move(contents));
  if (read_only_file) read_only.insert(path);
}

void MemoryFiles::AddLink(const std::string& path, std::string target) {
  // The target is not checked and may be missing. Follow looks at links first, so a link hides a
  // file of the same name.
  links_[path] = std::move(target);
}

void MemoryFiles::AddDevice(const std::string& path) {
  AddFile(path, std::string());
  // Marked after AddFile, whose call to Remove would erase the mark again.
  devices_.insert(path);
}

std::optional<std::string> MemoryFiles::Contents(
    const std::string& path) const {
  // Looks up the exact name without following links, and returns a copy that later writes do not
  // change.
  auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return *it->second;
}

std::vector<std::string> MemoryFiles::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, contents] : files_) paths.push_back(path);
  return paths;
}

std::unique_ptr<File> MemoryFiles::Open(const std::string& given, OpenMode mode,
                                        FileError* error) {
  // Failed opens count as well.
  ++opens;
  auto fail = [&](FileError why) -> std::unique_ptr<File> {
    if (error != nullptr) *error = why;
    set_last_error(ErrorNumberOf(why));
    return nullptr;
  };
  set_last_error(0);
  // From here on the resolved path is used, so the fault sets must name the file a link leads to,
  // not the link.
  const std::string path = Follow(given);
  // Follow returns an empty path when it gives up on a chain of links, for example two that point
  // to each other.
  if (path.empty()) return fail(FileError::kIo);
  if (unopenable.count(path) > 0) return fail(FileError::kAccessDenied);
  const bool writing = mode != OpenMode::kRead;
  if (directories_.count(path) > 0) {
    if (writing) return fail(FileError::kIsDirectory);
    if (error != nullptr) *error = FileError::kNone;
    // A directory opens for reading with null contents: its size is 0, and reads from it fail with
    // kIo.
    return std::make_unique<MemoryFile>(*this, path, nullptr, false);
  }
  auto it = files_.find(path);
  switch (mode) {
    case OpenMode::kRead:
    case OpenMode::kReadWrite:
    case OpenMode::kWrite:
      if (it == files_.end()) return fail(FileError::kNotFound);
      break;
    case OpenMode::kCreateNew:
      if (it != files_.end()) return fail(FileError::kExists);
      break;
    case OpenMode::kCreate:
      break;
  }
  // Also applies to a path that does not exist yet, so listing a name in read_only prevents its
  // creation.
  if (writing && read_only.count(path) > 0) {
    return fail(FileError::kAccessDenied);
  }
  // Only kCreate and kCreateNew get here with a missing file; the other modes have already failed.
  // AddFile inserts the entry, so it has to be looked up again.
  if (it == files_.end()) {
    AddFile(path, std::string());
    it = files_.find(path);
  } else if (mode == OpenMode::kCreate && devices_.count(path) == 0) {
    // Emptied in place, as on disk: other opens of it see it emptied.
    it->second->clear();
  }
  if (error != nullptr) *error = FileError::kNone;
  return std::make_unique<MemoryFile>(*this, path, it->second, writing,
                                      devices_.count(path) > 0);
}

FileInfo MemoryFiles::Stat(const std::string& given) {
  FileInfo info;
  set_last_error(0);
  const std::string path = Follow(given);
  if (directories_.count(path) > 0) {
    info.exists = true;
    info.is_directory = true;
    info.read_only = read_only.count(path) > 0;
    return info;
  }
  auto it = files_.find(path);
  if (it == files_.end()) {
    set_last_error(ErrorNumberOf(FileError::kNotFound));
    return info;
  }
  info.exists = true;
  info.is_special = devices_.count(path) > 0;
  info.read_only = read_only.count(path) > 0;
  info.size = it->second->size();
  // An entry exists only once permissions were set; until then the default is reported.
  auto permissions = permissions_.find(path);
  info.permissions = permissions == permissions_.end() ? kDefaultPermissions
                                                       : permissions->second;
  return info;
}

std::string MemoryFiles::Follow(const std::string& path) const {
  // As many links as the kernel follows.
  constexpr int kMaxLinks = 40;
  std::string current = path;
  // The extra round checks where the last link led: a chain of 40 links resolves, one of 41 gives
  // the empty path. Only the whole path is looked up, so a link standing for a directory in the
  // middle of it is not followed.
  for (int links = 0; links <= kMaxLinks; ++links) {
    auto it = links_.find(current);
    if (it == links_.end()) return current;
    const std::string& text = it->second;
    if (!text.empty() && text.front() == '/') {
      current = text;
    } else {
      // A relative target starts from the directory of the link: "/a/b" pointing to "c" gives
      // "/a/c". With no slash in the link's name the target is used as it is.
      size_t slash = current.rfind('/');
      current = (slash == std::string::npos ? std::string()
                                            : current.substr(0, slash + 1)) +
                text;
    }
  }
  return std::string();
}

std::optional<LinkTarget> MemoryFiles::FollowLinks(const std::string& path) {
  std::string target = Follow(path);
  if (target.empty()) return std::nullopt;
  return LinkTarget{std::move(target), false};
}

bool MemoryFiles::SetPermissions(const std::string& given,
                                 uint32_t permissions) {
  const std::string path = Follow(given);
  // Only files take permissions; a directory or a missing name gives false.
  if (files_.count(path) == 0) return false;
  // Keeps the twelve POSIX mode bits: read, write and execute for three classes, plus set-user-ID,
  // set-group-ID and sticky.
  permissions_[path] = permissions & 07777;
  return true;
}

std::unique_ptr<File> MemoryFiles::OpenStandardOutput(FileError* error) {
  ++opens;
  // Standard output goes by the name "-" in the fault sets.
  if (unopenable.count("-") > 0) {
    if (error != nullptr) *error = FileError::kAccessDenied;
    set_last_error(ErrorNumberOf(FileError::kAccessDenied));
    return nullptr;
  }
  set_last_error(0);
  if (error != nullptr) *error = FileError::kNone;
  // Every open shares one string and writes at its end, so output from successive opens
  // accumulates in order.
  return std::make_unique<MemoryFile>(*this, "-", standard_output_, true, true);
}

bool MemoryFiles::Remove(const std::string& path) {
  // Removes the link itself and leaves its target alone.
  if (links_.erase(path) > 0) {
    set_last_error(0);
    return true;
  }
  permissions_.erase(path);
  devices_.erase(path);
  bool removed = files_.erase(path) > 0;
  set_last_error(removed ? 0 : ErrorNumberOf(FileError::kNotFound));
  return removed;
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
  if (rename_fails) {
    set_last_error(ErrorNumberOf(FileError::kIo));
    return false;
  }
  // The name `to` held, whatever it was, is replaced.
  auto link = links_.find(from);
  // A link is moved as a link, with its target text unchanged; a relative target is then resolved
  // from the new name's directory.
  if (link != links_.end()) {
    std::string target = std::move(link->second);
    links_.erase(link);
    Remove(to);
    links_[to] = std::move(target);
    return true;
  }
  auto it = files_.find(from);
  if (it == files_.end()) {
    set_last_error(ErrorNumberOf(FileError::kNotFound));
    return false;
  }
  set_last_error(0);
  // Contents, permissions and device mark are all read before the removals below, which erase them
  // and invalidate the iterators. This also lets a file be renamed to its own name without loss.
  std::shared_ptr<std::string> contents = it->second;
  auto permissions = permissions_.find(from);
  std::optional<uint32_t> moved_permissions;
  if (permissions != permissions_.end())
    moved_permissions = permissions->second;
  bool device = devices_.count(from) > 0;
  Remove(from);
  Remove(to);
  files_[to] = std::move(contents);
  if (moved_permissions) permissions_[to] = *moved_permissions;
  if (device) devices_.insert(to);
  return true;
}

}  // namespace lexora::platform
