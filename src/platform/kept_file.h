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
// a read lacks are read in one call.
//
// Writes reach the file at once, unless the file holds them: then they
// change the chunks in memory only, and Flush (or Commit, or destroying
// the file) writes each changed chunk once, in file order, neighbouring
// chunks in one call. A file being built changes the same few chunks over
// and over; held, each is written once.
//
// At most `max_bytes` of chunks are kept, held ones included; past that
// the held chunks are flushed and all are dropped, and the file is read
// again. A failed write or truncate that reached the file forgets
// everything, since the file may then hold part of it; a failed Flush
// keeps what it could not write, held, for the next one.
class KeptFile : public File {
 public:
  static constexpr size_t kChunkBytes = 4096;
  static constexpr size_t kDefaultMaxBytes = size_t{32} << 20;

  explicit KeptFile(std::unique_ptr<File> inner, bool hold_writes = false,
                    size_t max_bytes = kDefaultMaxBytes);
  ~KeptFile() override;

  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override;
  bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override;
  int64_t Size() override;
  bool Truncate(uint64_t length) override;
  bool Commit() override;
  bool Flush() override;
  bool Lock(uint64_t offset, uint64_t length, bool exclusive) override;
  bool Unlock(uint64_t offset, uint64_t length) override;

  FileError error() const override { return error_; }
  const std::string& path() const override { return inner_->path(); }

  // Bytes of the file in memory now, and those of them not yet written.
  size_t kept_bytes() const { return kept_ * kChunkBytes; }
  size_t held_bytes() const { return held_ * kChunkBytes; }

 private:
  using Chunk = std::unique_ptr<uint8_t[]>;

  bool Passed(bool ok);
  int64_t ReadThrough(uint64_t offset, std::span<uint8_t> data);
  bool WriteThrough(uint64_t offset, std::span<const uint8_t> data);
  bool TruncateThrough(uint64_t length);
  // The size, asked of the file when not known; nothing when it cannot say.
  std::optional<uint64_t> KnownSize();
  bool Kept(uint64_t chunk) const {
    return chunk < chunks_.size() && chunks_[chunk] != nullptr;
  }
  // Whether the file itself lags behind what this object says it holds.
  bool Holds() const;
  // Room for `count` more chunks, flushing and dropping all when needed;
  // false when a flush failed.
  bool MakeRoom(size_t count);
  uint8_t* Keep(uint64_t chunk);
  // Reads chunks [first, last) of the file into memory with one read.
  bool Load(uint64_t first, uint64_t last);
  // Where the file's own bytes end for Load: past it, what is not held
  // reads as zero.
  uint64_t InnerEnd() const;
  void DropChunks();
  void Forget();

  std::unique_ptr<File> inner_;
  const bool hold_writes_;
  const size_t max_chunks_;
  std::optional<uint64_t> size_;
  // The file's own length, while size_ is known.
  uint64_t inner_size_ = 0;
  // The shortest length the file was cut to since the last flush, which
  // the file itself does not know yet.
  std::optional<uint64_t> cut_to_;
  // By chunk number; null where the chunk is not kept. Bytes past the end
  // of the file are zero in a kept chunk, as the file would read them
  // after growing over them.
  std::vector<Chunk> chunks_;
  std::vector<bool> held_chunks_;
  size_t kept_ = 0;
  size_t held_ = 0;
  FileError error_ = FileError::kNone;
};

// The file kept as above, holding its writes when asked; null stays null.
std::unique_ptr<File> KeepFile(std::unique_ptr<File> file,
                               bool hold_writes = false);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_KEPT_FILE_H_
