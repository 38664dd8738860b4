#include "platform/kept_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace lexora::platform {

namespace {

// Chunks are kept only this far into a file; the files of a database end
// long before it, and anything beyond goes straight to the file.
constexpr uint64_t kMaxKeptOffset = uint64_t{1} << 33;

}  // namespace

KeptFile::KeptFile(std::unique_ptr<File> inner, size_t max_bytes)
    : inner_(std::move(inner)),
      max_chunks_(std::max<size_t>(max_bytes / kChunkBytes, 1)) {}

bool KeptFile::Passed(bool ok) {
  error_ = inner_->error();
  return ok;
}

int64_t KeptFile::ReadThrough(uint64_t offset, std::span<uint8_t> data) {
  int64_t count = inner_->ReadAt(offset, data);
  error_ = inner_->error();
  return count;
}

std::optional<uint64_t> KeptFile::KnownSize() {
  if (!size_) {
    int64_t size = inner_->Size();
    error_ = inner_->error();
    if (size < 0) return std::nullopt;
    size_ = static_cast<uint64_t>(size);
  }
  return size_;
}

void KeptFile::Forget() {
  chunks_.clear();
  kept_ = 0;
  size_.reset();
}

bool KeptFile::Reserve(size_t count) {
  if (count > max_chunks_) return false;
  if (kept_ + count > max_chunks_) {
    // Dropping everything at once costs no bookkeeping per access, and a
    // database's files rarely come near the bound.
    chunks_.clear();
    kept_ = 0;
  }
  return true;
}

uint8_t* KeptFile::Keep(uint64_t chunk) {
  if (chunks_.size() <= chunk) chunks_.resize(chunk + 1);
  chunks_[chunk] = std::make_unique<uint8_t[]>(kChunkBytes);
  ++kept_;
  return chunks_[chunk].get();
}

bool KeptFile::Load(uint64_t first, uint64_t last) {
  const uint64_t start = first * kChunkBytes;
  const uint64_t length =
      std::min<uint64_t>((last - first) * kChunkBytes, *size_ - start);
  std::vector<uint8_t> bytes(length);
  if (inner_->ReadAt(start, bytes) != static_cast<int64_t>(length)) {
    return false;
  }
  for (uint64_t c = first; c < last; ++c) {
    const uint64_t from = (c - first) * kChunkBytes;
    const uint64_t count = std::min<uint64_t>(kChunkBytes, length - from);
    std::memcpy(Keep(c), bytes.data() + from, count);
  }
  return true;
}

int64_t KeptFile::ReadAt(uint64_t offset, std::span<uint8_t> data) {
  std::optional<uint64_t> size = KnownSize();
  if (!size || offset > kMaxKeptOffset || data.size() > kMaxKeptOffset) {
    return ReadThrough(offset, data);
  }
  error_ = FileError::kNone;
  if (offset >= *size || data.empty()) return 0;
  const uint64_t end = std::min<uint64_t>(offset + data.size(), *size);
  const uint64_t first = offset / kChunkBytes;
  const uint64_t last = (end - 1) / kChunkBytes + 1;
  auto kept = [&](uint64_t c) {
    return c < chunks_.size() && chunks_[c] != nullptr;
  };
  size_t missing = 0;
  for (uint64_t c = first; c < last; ++c) missing += kept(c) ? 0 : 1;
  if (missing > 0 && kept_ + missing > max_chunks_) {
    Reserve(missing);
    missing = static_cast<size_t>(last - first);
  }
  if (missing > max_chunks_) return ReadThrough(offset, data);
  // Each run of missing chunks is read in one call.
  for (uint64_t c = first; c < last;) {
    if (kept(c)) {
      ++c;
      continue;
    }
    uint64_t run_end = c + 1;
    while (run_end < last && !kept(run_end)) ++run_end;
    if (!Load(c, run_end)) return ReadThrough(offset, data);
    c = run_end;
  }
  for (uint64_t c = first; c < last; ++c) {
    const uint64_t from = std::max(offset, c * kChunkBytes);
    const uint64_t to = std::min(end, (c + 1) * kChunkBytes);
    std::memcpy(data.data() + (from - offset),
                chunks_[c].get() + (from - c * kChunkBytes), to - from);
  }
  return static_cast<int64_t>(end - offset);
}

bool KeptFile::WriteAt(uint64_t offset, std::span<const uint8_t> data) {
  if (!inner_->WriteAt(offset, data)) {
    Forget();
    return Passed(false);
  }
  Passed(true);
  // Without a size nothing is kept; an empty write changes nothing.
  if (!size_ || data.empty()) return true;
  const uint64_t old_size = *size_;
  const uint64_t end = offset + data.size();
  size_ = std::max(old_size, end);
  const uint64_t first = offset / kChunkBytes;
  const uint64_t last = (end - 1) / kChunkBytes + 1;
  for (uint64_t c = first; c < last; ++c) {
    const uint64_t chunk_start = c * kChunkBytes;
    const uint64_t chunk_end = chunk_start + kChunkBytes;
    uint8_t* bytes = c < chunks_.size() && chunks_[c] != nullptr
                         ? chunks_[c].get()
                         : nullptr;
    if (bytes == nullptr) {
      // A chunk not kept is taken in only when the write tells all of it:
      // what it does not cover lies past the old end, so reads as zero.
      const bool head_known = chunk_start >= offset || chunk_start >= old_size;
      const bool tail_known = end >= chunk_end || end >= old_size;
      if (!head_known || !tail_known || end > kMaxKeptOffset || !Reserve(1)) {
        continue;
      }
      bytes = Keep(c);
    }
    const uint64_t from = std::max(offset, chunk_start);
    const uint64_t to = std::min(end, chunk_end);
    std::memcpy(bytes + (from - chunk_start), data.data() + (from - offset),
                to - from);
  }
  return true;
}

int64_t KeptFile::Size() {
  std::optional<uint64_t> size = KnownSize();
  if (!size) return -1;
  error_ = FileError::kNone;
  return static_cast<int64_t>(*size);
}

bool KeptFile::Truncate(uint64_t length) {
  if (!inner_->Truncate(length)) {
    Forget();
    return Passed(false);
  }
  Passed(true);
  const uint64_t whole = (length + kChunkBytes - 1) / kChunkBytes;
  for (uint64_t c = whole; c < chunks_.size(); ++c) {
    if (chunks_[c] != nullptr) {
      chunks_[c].reset();
      --kept_;
    }
  }
  if (chunks_.size() > whole) chunks_.resize(whole);
  const uint64_t partial = length / kChunkBytes;
  if (length % kChunkBytes != 0 && partial < chunks_.size() &&
      chunks_[partial] != nullptr) {
    const size_t keep = length % kChunkBytes;
    std::memset(chunks_[partial].get() + keep, 0, kChunkBytes - keep);
  }
  size_ = length;
  return true;
}

bool KeptFile::Commit() { return Passed(inner_->Commit()); }

bool KeptFile::Lock(uint64_t offset, uint64_t length, bool exclusive) {
  return Passed(inner_->Lock(offset, length, exclusive));
}

bool KeptFile::Unlock(uint64_t offset, uint64_t length) {
  return Passed(inner_->Unlock(offset, length));
}

std::unique_ptr<File> KeepFile(std::unique_ptr<File> file) {
  if (file == nullptr) return file;
  return std::make_unique<KeptFile>(std::move(file));
}

}  // namespace lexora::platform
