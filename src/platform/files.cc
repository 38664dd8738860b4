#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/output_file.h"

namespace lexora::platform {

namespace {

constexpr size_t kChunk = 64 * 1024;
// How many names are tried before giving up.
constexpr int kUniqueAttempts = 100;

}  // namespace

int ErrorNumberOf(FileError error) {
  switch (error) {
    case FileError::kNone:
      return 0;
    case FileError::kNotFound:
      return ENOENT;
    case FileError::kAccessDenied:
      return EACCES;
    case FileError::kIsDirectory:
      return EISDIR;
    case FileError::kExists:
      return EEXIST;
    case FileError::kDiskFull:
      return ENOSPC;
    case FileError::kLocked:
      return EAGAIN;
    case FileError::kIo:
      return EIO;
  }
  return EIO;
}

std::unique_ptr<File> CreateUniqueFile(Files& files, const std::string& prefix,
                                       std::string* path) {
  // The process id keeps other copies of the program off our names, the
  // counter keeps our own names apart.
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kUniqueAttempts; ++attempt) {
    std::string name =
        prefix + std::to_string(::getpid()) + "." + std::to_string(counter++);
    FileError error = FileError::kNone;
    std::unique_ptr<File> file = files.Open(name, OpenMode::kCreateNew, &error);
    if (file != nullptr) {
      *path = std::move(name);
      return file;
    }
    if (error != FileError::kExists) break;
  }
  path->clear();
  return nullptr;
}

bool ReadWholeFile(Files& files, const std::string& path, std::string* out) {
  std::unique_ptr<File> file = files.Open(path, OpenMode::kRead);
  if (file == nullptr) return false;
  // The size is only a hint: the file may change while it is read.
  int64_t size = file->Size();
  std::string contents;
  if (size > 0) contents.reserve(static_cast<size_t>(size));
  uint64_t offset = 0;
  for (;;) {
    size_t old_length = contents.size();
    contents.resize(old_length + kChunk);
    int64_t n = file->ReadAt(
        offset,
        std::span<uint8_t>(
            reinterpret_cast<uint8_t*>(contents.data()) + old_length, kChunk));
    if (n < 0) return false;
    contents.resize(old_length + static_cast<size_t>(n));
    if (n == 0) break;
    offset += static_cast<uint64_t>(n);
  }
  *out = std::move(contents);
  return true;
}

bool WriteWholeFile(Files& files, const std::string& path,
                    std::string_view contents, WriteStep* failed) {
  if (failed != nullptr) *failed = WriteStep::kNone;
  OutputFile output;
  WriteStep step = WriteStep::kNone;
  if (!output.Open(files, path, OutputMode::kReplace)) {
    step = WriteStep::kCreate;
  } else if (!output.Append(contents) || !output.Finish()) {
    step = WriteStep::kWrite;
  }
  if (failed != nullptr) *failed = step;
  return step == WriteStep::kNone;
}

}  // namespace lexora::platform
