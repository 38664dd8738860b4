/*
 * Keeps chunks of an inner file in memory to spare repeated reads and, if asked, holds writes back
 * until Flush. size_ is the length callers see, inner_size_ the length the inner file has, and
 * cut_to_ a shortening it has yet to get. ReadAt and WriteAt make room, load the missing chunks
 * they need and then copy; requests that cannot be kept go straight to the inner file, after any
 * held changes are flushed. Flush shortens the inner file first, then writes the held chunks by
 * rising offset, then settles the length.
 */
#include "platform/kept_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace lexora::platform {

namespace {

// Chunks are kept only this far into a file; the files of a database end
// long before it, and anything beyond goes straight to the file.
constexpr uint64_t kMaxKeptOffset = uint64_t{1} << 33;

}  // namespace

// The byte limit is rounded down to whole chunks, but at least one chunk may be kept.
KeptFile::KeptFile(std::unique_ptr<File> inner, bool hold_writes,
                   size_t max_bytes)
    : inner_(std::move(inner)),
      hold_writes_(hold_writes),
      max_chunks_(std::max<size_t>(max_bytes / kChunkBytes, 1)) {}

// The result is lost here, so a caller that must know whether held writes arrived calls Flush or
// Commit first.
KeptFile::~KeptFile() { Flush(); }

// Callers pass the inner call itself as `ok`; it has run by the time the body starts, so the error
// copied belongs to that call.
bool KeptFile::Passed(bool ok) {
  error_ = inner_->error();
  return ok;
}

int64_t KeptFile::ReadThrough(uint64_t offset, std::span<uint8_t> data) {
  int64_t count = inner_->ReadAt(offset, data);
  error_ = inner_->error();
  return count;
}

// The inner file is asked once; the answer then follows this object's own writes and cuts until
// Forget clears it.
std::optional<uint64_t> KeptFile::KnownSize() {
  if (!size_) {
    int64_t size = inner_->Size();
    error_ = inner_->error();
    if (size < 0) return std::nullopt;
    size_ = static_cast<uint64_t>(size);
    inner_size_ = *size_;
  }
  return size_;
}

// Changes are pending when chunks are held, a cut is due, or only the lengths differ, as after
// Truncate to a greater length.
bool KeptFile::Holds() const {
  return held_ > 0 || cut_to_.has_value() ||
         (size_.has_value() && inner_size_ != *size_);
}

void KeptFile::DropChunks() {
  chunks_.clear();
  held_chunks_.clear();
  kept_ = 0;
  held_ = 0;
}

// Held chunks are dropped unwritten, so WriteThrough and TruncateThrough, which call this on
// failure, must run with nothing held.
void KeptFile::Forget() {
  DropChunks();
  cut_to_.reset();
  size_.reset();
}

// True does not promise that `count` chunks fit: a count above the limit also ends with everything
// dropped. Callers therefore compare it with max_chunks_ afterwards. If the flush fails, nothing
// is dropped.
bool KeptFile::MakeRoom(size_t count) {
  if (kept_ + count <= max_chunks_) return true;
  // Dropping everything at once costs no bookkeeping per access, and a
  // database's files rarely come near the bound.
  if (!Flush()) return false;
  DropChunks();
  return true;
}

// The new chunk is all zeros, which is how bytes past the end of the file must read. The chunk
// must not be kept already, or kept_ would count it twice.
uint8_t* KeptFile::Keep(uint64_t chunk) {
  if (chunks_.size() <= chunk) {
    chunks_.resize(chunk + 1);
    held_chunks_.resize(chunk + 1);
  }
  chunks_[chunk] = std::make_unique<uint8_t[]>(kChunkBytes);
  ++kept_;
  return chunks_[chunk].get();
}

// Inner bytes past this point no longer count. Cut a file of 100 bytes to 40 and lengthen it to
// 80: the answer is 40, and bytes 40 to 79 read as zeros, not as the old contents.
uint64_t KeptFile::InnerEnd() const {
  return cut_to_ ? std::min(inner_size_, *cut_to_) : inner_size_;
}

// Takes in chunks `first` up to but not including `last`, none of them kept yet. Were a chunk 4096
// bytes and the end at 10000, loading chunks 2 and 3 would read 1808 bytes from 8192 and leave
// chunk 3 all zeros. Nothing is kept until the read has succeeded.
bool KeptFile::Load(uint64_t first, uint64_t last) {
  const uint64_t start = first * kChunkBytes;
  const uint64_t end = InnerEnd();
  const uint64_t length = std::min<uint64_t>((last - first) * kChunkBytes,
                                             end > start ? end - start : 0);
  std::vector<uint8_t> bytes(length);
  if (length > 0 &&
      inner_->ReadAt(start, bytes) != static_cast<int64_t>(length)) {
    error_ = inner_->error();
    // A short read may come without an error of its own, but the caller still needs a reason.
    if (error_ == FileError::kNone) error_ = FileError::kIo;
    return false;
  }
  for (uint64_t c = first; c < last; ++c) {
    uint8_t* chunk = Keep(c);
    const uint64_t from = (c - first) * kChunkBytes;
    if (from < length) {
      std::memcpy(chunk, bytes.data() + from,
                  std::min<uint64_t>(kChunkBytes, length - from));
    }
  }
  return true;
}

int64_t KeptFile::ReadAt(uint64_t offset, std::span<uint8_t> data) {
  std::optional<uint64_t> size = KnownSize();
  if (!size || offset > kMaxKeptOffset || data.size() > kMaxKeptOffset) {
    if (Holds() && !Flush()) return -1;
    return ReadThrough(offset, data);
  }
  error_ = FileError::kNone;
  if (offset >= *size || data.empty()) return 0;
  const uint64_t end = std::min<uint64_t>(offset + data.size(), *size);
  const uint64_t first = offset / kChunkBytes;
  // `last` is one past the final chunk. With chunks of 4096 bytes, 200 bytes at 4000 end at 4200
  // and need chunks 0 and 1, so `last` is 2.
  const uint64_t last = (end - 1) / kChunkBytes + 1;
  size_t missing = 0;
  for (uint64_t c = first; c < last; ++c) missing += Kept(c) ? 0 : 1;
  if (missing > 0 && !MakeRoom(missing)) return -1;
  // MakeRoom may have dropped chunks counted as present. With a limit of 4, a read of 5 chunks
  // with 3 kept misses 2; after the drop it misses all 5 and goes to the file.
  if (missing > 0 && kept_ == 0) missing = static_cast<size_t>(last - first);
  // Too much for memory: everything was flushed, the file has it all.
  if (missing > max_chunks_) return ReadThrough(offset, data);
  // Each run of missing chunks is read in one call.
  for (uint64_t c = first; c < last;) {
    if (Kept(c)) {
      ++c;
      continue;
    }
    uint64_t run_end = c + 1;
    while (run_end < last && !Kept(run_end)) ++run_end;
    if (!Load(c, run_end)) {
      // While changes are held the inner file is out of date, so reading it directly could return
      // old bytes.
      if (Holds()) return -1;
      return ReadThrough(offset, data);
    }
    c = run_end;
  }
  for (uint64_t c = first; c < last; ++c) {
    const uint64_t from = std::max(offset, c * kChunkBytes);
    const uint64_t to = std::min(end, (c + 1) * kChunkBytes);
    std::memcpy(data.data() + (from - offset),
                chunks_[c].get() + (from - c * kChunkBytes), to - from);
  }
  error_ = FileError::kNone;
  return static_cast<int64_t>(end - offset);
}

bool KeptFile::WriteThrough(uint64_t offset, std::span<const uint8_t> data) {
  if (!inner_->WriteAt(offset, data)) {
    // How much of a failed write arrived is unknown, so neither the kept chunks nor the size can
    // be relied on.
    Forget();
    return Passed(false);
  }
  Passed(true);
  // Without a size nothing is kept; an empty write changes nothing.
  if (!size_ || data.empty()) return true;
  const uint64_t old_size = *size_;
  const uint64_t end = offset + data.size();
  size_ = std::max(old_size, end);
  inner_size_ = std::max(inner_size_, end);
  const uint64_t first = offset / kChunkBytes;
  const uint64_t last = (end - 1) / kChunkBytes + 1;
  for (uint64_t c = first; c < last; ++c) {
    const uint64_t chunk_start = c * kChunkBytes;
    const uint64_t chunk_end = chunk_start + kChunkBytes;
    if (!Kept(c)) {
      // A chunk not kept is taken in only when the write tells all of it:
      // what it does not cover lies past the old end, so reads as zero.
      const bool head_known = chunk_start >= offset || chunk_start >= old_size;
      const bool tail_known = end >= chunk_end || end >= old_size;
      if (!head_known || !tail_known || end > kMaxKeptOffset ||
          kept_ >= max_chunks_) {
        continue;
      }
      // For an old size of 5000 and chunks of 4096 bytes, a write at 8192 gets here for chunk 2,
      // but a short one at 5000 does not for chunk 1, whose bytes from 4096 it lacks.
      Keep(c);
    }
    const uint64_t from = std::max(offset, chunk_start);
    const uint64_t to = std::min(end, chunk_end);
    std::memcpy(chunks_[c].get() + (from - chunk_start),
                data.data() + (from - offset), to - from);
  }
  return true;
}

bool KeptFile::WriteAt(uint64_t offset, std::span<const uint8_t> data) {
  std::optional<uint64_t> size = hold_writes_ ? KnownSize() : size_;
  if (!hold_writes_ || !size || offset > kMaxKeptOffset ||
      data.size() > kMaxKeptOffset - offset) {
    if (Holds() && !Flush()) return false;
    return WriteThrough(offset, data);
  }
  error_ = FileError::kNone;
  if (data.empty()) return true;
  const uint64_t old_size = *size;
  const uint64_t end = offset + data.size();
  const uint64_t first = offset / kChunkBytes;
  const uint64_t last = (end - 1) / kChunkBytes + 1;
  size_t missing = 0;
  for (uint64_t c = first; c < last; ++c) missing += Kept(c) ? 0 : 1;
  if (missing > 0 && !MakeRoom(missing)) return false;
  if (missing > 0 && kept_ == 0) missing = static_cast<size_t>(last - first);
  // Too much for memory: everything was flushed, so it goes to the file.
  if (missing > max_chunks_) return WriteThrough(offset, data);
  for (uint64_t c = first; c < last; ++c) {
    const uint64_t chunk_start = c * kChunkBytes;
    const uint64_t chunk_end = chunk_start + kChunkBytes;
    if (!Kept(c)) {
      const bool head_known = chunk_start >= offset || chunk_start >= old_size;
      const bool tail_known = end >= chunk_end || end >= old_size;
      // Only a chunk with old bytes that the write leaves alone has to be read first.
      if (head_known && tail_known) {
        Keep(c);
      } else if (!Load(c, c + 1)) {
        return false;
      }
    }
    const uint64_t from = std::max(offset, chunk_start);
    const uint64_t to = std::min(end, chunk_end);
    std::memcpy(chunks_[c].get() + (from - chunk_start),
                data.data() + (from - offset), to - from);
    // held_ counts chunks, not writes, so a second write to the same chunk adds nothing.
    if (!held_chunks_[c]) {
      held_chunks_[c] = true;
      ++held_;
    }
  }
  size_ = std::max(old_size, end);
  return true;
}

int64_t KeptFile::Size() {
  std::optional<uint64_t> size = KnownSize();
  if (!size) return -1;
  error_ = FileError::kNone;
  return static_cast<int64_t>(*size);
}

bool KeptFile::TruncateThrough(uint64_t length) {
  if (!inner_->Truncate(length)) {
    Forget();
    return Passed(false);
  }
  Passed(true);
  size_ = length;
  inner_size_ = length;
  return true;
}

bool KeptFile::Truncate(uint64_t length) {
  if (!hold_writes_ || !KnownSize()) {
    if (Holds() && !Flush()) return false;
    if (!TruncateThrough(length)) return false;
  } else {
    // The file is cut when the held chunks are written, before them.
    if (length < InnerEnd()) cut_to_ = length;
    size_ = length;
    error_ = FileError::kNone;
  }
  // Rounded up, so a partly used last chunk stays: 10000 bytes in chunks of 4096 leave 3. Held
  // chunks beyond are dropped and never written.
  const uint64_t whole = (length + kChunkBytes - 1) / kChunkBytes;
  for (uint64_t c = whole; c < chunks_.size(); ++c) {
    if (chunks_[c] != nullptr) --kept_;
    if (held_chunks_[c]) --held_;
  }
  if (chunks_.size() > whole) {
    chunks_.resize(whole);
    held_chunks_.resize(whole);
  }
  const uint64_t partial = length / kChunkBytes;
  if (length % kChunkBytes != 0 && Kept(partial)) {
    const size_t keep = length % kChunkBytes;
    // If the file grows again, the bytes past the cut must read as zeros. At 10000 bytes, chunk 2
    // keeps 1808 and clears 2288.
    std::memset(chunks_[partial].get() + keep, 0, kChunkBytes - keep);
  }
  return true;
}

bool KeptFile::Flush() {
  if (!Holds()) return true;
  if (cut_to_) {
    if (*cut_to_ < inner_size_) {
      // The cut has to come before the writes: done later it would remove new data beyond it, and
      // without it old bytes would show in any gap left by later growth.
      if (!inner_->Truncate(*cut_to_)) return Passed(false);
      inner_size_ = *cut_to_;
    }
    cut_to_.reset();
  }
  std::vector<uint8_t> run;
  for (uint64_t c = 0; c < chunks_.size(); ++c) {
    if (!held_chunks_[c]) continue;
    uint64_t run_end = c + 1;
    while (run_end < chunks_.size() && held_chunks_[run_end]) ++run_end;
    const uint64_t start = c * kChunkBytes;
    // The last chunk is written only up to the size, so its zero padding does not lengthen the
    // file.
    const uint64_t stop = std::min(run_end * kChunkBytes, *size_);
    if (start < stop) {
      run.resize(stop - start);
      for (uint64_t k = c; k < run_end; ++k) {
        const uint64_t from = (k - c) * kChunkBytes;
        std::memcpy(run.data() + from, chunks_[k].get(),
                    std::min<uint64_t>(kChunkBytes, run.size() - from));
      }
      if (!inner_->WriteAt(start, run)) {
        // What reached the file is written again next time.
        const FileError failed = inner_->error();
        // The write's error is saved first, as this call could replace it. A failed write may
        // still have lengthened the file, so the length is asked anew.
        int64_t reached = inner_->Size();
        if (reached >= 0) inner_size_ = static_cast<uint64_t>(reached);
        error_ = failed;
        return false;
      }
      inner_size_ = std::max(inner_size_, stop);
    }
    // Marks are cleared only once the run is written, so after a failure the next Flush resumes
    // with the failed run.
    for (uint64_t k = c; k < run_end; ++k) held_chunks_[k] = false;
    held_ -= static_cast<size_t>(run_end - c);
    c = run_end;
  }
  // A file cut longer, or grown by a write of nothing but zeros at its
  // end, still has to reach its length.
  if (inner_size_ != *size_) {
    if (!inner_->Truncate(*size_)) return Passed(false);
    inner_size_ = *size_;
  }
  error_ = FileError::kNone;
  return true;
}

// Held writes must reach the inner file first, or its commit would not cover them.
bool KeptFile::Commit() {
  if (!Flush()) return false;
  return Passed(inner_->Commit());
}

bool KeptFile::Lock(uint64_t offset, uint64_t length, bool exclusive) {
  return Passed(inner_->Lock(offset, length, exclusive));
}

// Nothing held is written here: a caller whose changes others should see once the lock is gone
// flushes before unlocking.
bool KeptFile::Unlock(uint64_t offset, uint64_t length) {
  return Passed(inner_->Unlock(offset, length));
}

// Null passes through, so the result of a failed open can be handed in unchecked.
std::unique_ptr<File> KeepFile(std::unique_ptr<File> file, bool hold_writes) {
  if (file == nullptr) return file;
  return std::make_unique<KeptFile>(std::move(file), hold_writes);
}

}  // namespace lexora::platform
