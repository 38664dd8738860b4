/*
 * Reads a whole file into a string in steps of up to 8,192 bytes, ending only when a read gives no
 * bytes, so a short read in mid-file does not cut the text.
 */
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
      // Drops the chunks already appended, so a failed read does not pass on half a file.
      out->clear();
      return ReadResult::kFailed;
    }
    if (n == 0) break;
    out->append(reinterpret_cast<const char*>(chunk), static_cast<size_t>(n));
    offset += static_cast<uint64_t>(n);
  }
  return ReadResult::kRead;
}

}  // namespace lexora::shell
