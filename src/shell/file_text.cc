#include "shell/file_text.h"

#include <cstdint>
#include <memory>
#include <span>

namespace lexora::shell {

ReadResult ReadFileText(platform::Files& files, const std::string& path,
                        std::string* out) {
  out->clear();
  platform::FileError error = platform::FileError::kNone;
  std::unique_ptr<platform::File> file =
      files.Open(path, platform::OpenMode::kRead, &error);
  if (file == nullptr) {
    return error == platform::FileError::kNotFound ? ReadResult::kMissing
                                                   : ReadResult::kFailed;
  }
  uint8_t chunk[8192];
  uint64_t offset = 0;
  for (;;) {
    int64_t n = file->ReadAt(offset, std::span<uint8_t>(chunk, sizeof(chunk)));
    if (n < 0) {
      out->clear();
      return ReadResult::kFailed;
    }
    if (n == 0) break;
    out->append(reinterpret_cast<const char*>(chunk), static_cast<size_t>(n));
    offset += static_cast<uint64_t>(n);
  }
  return ReadResult::kRead;
}

std::string DirectoryPart(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  return std::string(path.substr(0, slash + 1));
}

std::string PathInDirectory(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace lexora::shell
