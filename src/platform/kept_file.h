#ifndef LEXORA_PLATFORM_KEPT_FILE_H_
#define LEXORA_PLATFORM_KEPT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"

namespace lexora::platform {

// A file that no one else changes while it is open (this program holds it
// for writing, alone), so that what the file holds is known without asking
// the system again: its size, and the chunks of it that were read or
// written. Reads are served from memory where they can be, and the chunks
// a read lacks are read in one call; every write reaches the file at once,
// as it would without this, so the file's bytes at every moment are the
// same, and only a second read of them is saved.
//
// At most `max_bytes` of chunks are kept; past that the kept chunks are
// dropped and the file is read again. A failed write or truncate forgets
// everything, since the file may then hold part of it.
class KeptFile : public File {
 public:
  static constexpr size_t kChunkBytes = 4096;
  static constexpr size_t kDefaultMaxBytes = size_t{32} << 20;

  explicit KeptFile(std::unique_ptr<File> inner,
                    size_t max_bytes = kDefaultMaxBytes);

  int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override;
  bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override;
  int64_t Size() override;
  bool Truncate(uint64_t length) override;
  bool Commit() override;
  bool Lock(uint64_t offset, uint64_t length, bool exclusive) override;
  bool Unlock(uint64_t offset, uint64_t length) override;

  FileError error() const override { return error_; }
  const std::string& path() const override { return inner_->path(); }

  // Bytes of the file held in memory now.
  size_t kept_bytes() const { return kept_ * kChunkBytes; }

 private:
  using Chunk = std::unique_ptr<uint8_t[]>;

  bool Passed(bool ok);
  int64_t ReadThrough(uint64_t offset, std::span<uint8_t> data);
  // The size, asked of the file when not known; nothing when it cannot say.
  std::optional<uint64_t> KnownSize();
  // Makes room for `count` more chunks; false when they would never fit.
  bool Reserve(size_t count);
  uint8_t* Keep(uint64_t chunk);
  // Reads chunks [first, last) of the file into memory with one read.
  bool Load(uint64_t first, uint64_t last);
  void Forget();

  std::unique_ptr<File> inner_;
  const size_t max_chunks_;
  std::optional<uint64_t> size_;
  // By chunk number; null where the chunk is not kept. Bytes past the end
  // of the file are zero in a kept chunk, as the file would read them
  // after growing over them.
  std::vector<Chunk> chunks_;
  size_t kept_ = 0;
  FileError error_ = FileError::kNone;
};

// The file kept as above; null stays null.
std::unique_ptr<File> KeepFile(std::unique_ptr<File> file);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_KEPT_FILE_H_
