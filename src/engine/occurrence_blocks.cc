#include "engine/occurrence_blocks.h"

#include <algorithm>
#include <array>
#include <new>

#include "shell/app_state.h"
#include "shell/disk_full.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

// Most blocks are read whole with the first read.
constexpr size_t kFirstRead = 264;
constexpr size_t kBufferSlack = 64;
constexpr size_t kInitialBuffer = 1024;

bool Fail(shell::AppState& app, unsigned code) {
  shell::LogExtended(app, code);
  return false;
}

// Appends a free block of `capacity` bytes at `size`, the end of the file;
// false after the file has been cut back to where it was.
bool AppendBlock(OccurrenceFile& occ, int64_t size, uint32_t capacity,
                 uint32_t* offset) {
  // The slack is written too, so that the space is the block's on disk.
  std::vector<uint8_t> image(capacity, 0);
  EncodeBlockHeader(
      BlockHeader{.capacity = capacity},
      std::span<uint8_t, kBlockHeaderBytes>(image.data(), kBlockHeaderBytes));
  OpenList stale;
  occ.open_lists.Take(static_cast<uint32_t>(size), &stale);
  if (!occ.file->WriteAt(static_cast<uint64_t>(size), image)) {
    occ.file->Truncate(static_cast<uint64_t>(size));
    return false;
  }
  *offset = static_cast<uint32_t>(size);
  return true;
}

// Writes the open list of the block at `offset`, if there is one, into
// the file, where a change of the block that does not cover it all (or
// frees it) would otherwise lose what it holds; false after extended
// message 114, the list still open.
bool WriteOut(shell::AppState& app, OccurrenceFile& occ, uint32_t offset) {
  OpenList list;
  if (!occ.open_lists.Take(offset, &list)) return true;
  if (occ.file->WriteAt(offset, list.bytes)) return true;
  occ.open_lists.Put(offset, std::move(list));
  return Fail(app, shell::kExtOccListUnwritten);
}

// The open list at `offset` as ReadListBlock gives a block.
bool ReadOpenList(const OpenList& list, OccurrenceFile& occ,
                  BlockHeader* header, std::vector<uint32_t>* records) {
  std::vector<uint8_t>& buffer = occ.block_buffer;
  if (buffer.size() < list.bytes.size()) buffer.resize(list.bytes.size());
  std::copy(list.bytes.begin(), list.bytes.end(), buffer.begin());
  *header = DecodeBlockHeader(std::span<const uint8_t, kBlockHeaderBytes>(
      list.bytes.data(), kBlockHeaderBytes));
  return DecodeList(std::span(list.bytes).subspan(kBlockHeaderBytes),
                    header->packed, records);
}

}  // namespace

bool ReadListBlock(shell::AppState& app, OccurrenceFile& occ, uint32_t offset,
                   BlockHeader* header, std::vector<uint32_t>* records) {
  if (occ.file == nullptr) return Fail(app, shell::kExtOccReadFailed);
  if (const OpenList* open = occ.open_lists.Find(offset)) {
    if (ReadOpenList(*open, occ, header, records)) return true;
    return Fail(app, shell::kExtOccBlockDamaged);
  }
  std::vector<uint8_t>& buffer = occ.block_buffer;
  if (buffer.size() < kInitialBuffer) buffer.resize(kInitialBuffer);
  int64_t read =
      occ.file->ReadAt(offset, std::span<uint8_t>(buffer.data(), kFirstRead));
  if (read < 0) return Fail(app, shell::kExtOccReadFailed);
  if (static_cast<size_t>(read) < kBlockHeaderBytes) {
    return Fail(app, shell::kExtOccShortRead);
  }
  *header = DecodeBlockHeader(std::span<const uint8_t, kBlockHeaderBytes>(
      buffer.data(), kBlockHeaderBytes));
  if (header->used == 0) return Fail(app, shell::kExtOccBlockIsFree);
  if (header->used < kBlockHeaderBytes || header->used > header->capacity) {
    return Fail(app, shell::kExtOccBlockDamaged);
  }
  int64_t size = occ.file->Size();
  if (size < 0) return Fail(app, shell::kExtOccReadFailed);
  uint64_t room = static_cast<uint64_t>(size) - offset;
  if (header->used > room) return Fail(app, shell::kExtOccShortRead);
  if (header->capacity > room) return Fail(app, shell::kExtOccBlockDamaged);
  if (header->used > static_cast<uint64_t>(read)) {
    if (buffer.size() < header->used + kBufferSlack) {
      try {
        buffer.resize(header->used + kBufferSlack);
      } catch (const std::bad_alloc&) {
        return Fail(app, shell::kExtOccBufferFailed);
      }
    }
    std::span<uint8_t> rest(buffer.data() + read, header->used - read);
    if (occ.file->ReadAt(offset + read, rest) !=
        static_cast<int64_t>(rest.size())) {
      return Fail(app, shell::kExtOccShortRead);
    }
  }
  std::span<const uint8_t> list(buffer.data() + kBlockHeaderBytes,
                                header->used - kBlockHeaderBytes);
  if (!DecodeList(list, header->packed, records)) {
    return Fail(app, shell::kExtOccBlockDamaged);
  }
  return true;
}

bool AllocateListBlock(shell::AppState& app, OccurrenceFile& occ,
                       uint32_t capacity, uint32_t* offset,
                       uint32_t* block_capacity) {
  // The block taken may be larger than asked for. *block_capacity tells its real size, and that is
  // the capacity to put in its header when the list is written.
  if (occ.free_table != nullptr &&
      TakeFreeBlock(*occ.free_table, capacity, offset, block_capacity)) {
    return true;
  }
  // A file that cannot be measured, or whose end a datum cannot hold, is
  // not helped by room on the disk.
  int64_t size = occ.file != nullptr ? occ.file->Size() : -1;
  if (size < 0 || static_cast<uint64_t>(size) > kMaxBlockOffset) {
    return Fail(app, shell::kExtOccAppendFailed);
  }
  int tries = 0;
  // The size measured above stays valid for each try, because AppendBlock cuts the file back when
  // it fails.
  while (!AppendBlock(occ, size, capacity, offset)) {
    shell::LogExtended(app, shell::kExtOccAppendFailed);
    if (!shell::RetryAfterDiskFull(app, &tries)) return false;
  }
  *block_capacity = capacity;
  return true;
}

bool FreeListBlock(shell::AppState& app, OccurrenceFile& occ, uint32_t offset,
                   uint32_t capacity) {
  std::array<uint8_t, kBlockHeaderBytes> bytes;
  EncodeBlockHeader(BlockHeader{.capacity = capacity}, bytes);
  bool written = WriteOut(app, occ, offset) && occ.file->WriteAt(offset, bytes);
  if (!written) shell::LogExtended(app, shell::kExtOccFreeWriteFailed);
  if (occ.free_table != nullptr) {
    PutFreeBlock(*occ.free_table, offset, capacity);
  }
  return written;
}

bool WriteListBlock(shell::AppState& app, OccurrenceFile& occ, uint32_t offset,
                    uint32_t capacity, std::span<const uint32_t> records) {
  std::vector<uint8_t> block = EncodeListBlock(records, occ.packed, capacity);
  return WriteEncodedBlock(app, occ, offset, block, records);
}

bool WriteEncodedBlock(shell::AppState& app, OccurrenceFile& occ,
                       uint32_t offset, std::span<const uint8_t> block,
                       std::span<const uint32_t> records) {
  uint32_t capacity =
      DecodeBlockHeader(block.first<kBlockHeaderBytes>()).capacity;
  if (block.size() > capacity) return Fail(app, shell::kExtOccListUnwritten);
  const OpenList* open = occ.open_lists.Find(offset);
  // What a longer list held there leaves past the new one's end stays in
  // the file, as it would have had each list been written.
  if (open != nullptr && open->bytes.size() > block.size() &&
      !WriteOut(app, occ, offset)) {
    return false;
  }
  if (occ.keep_tails && !records.empty()) {
    if (occ.open_lists.full() && !WriteOpenLists(app, occ)) return false;
    occ.open_lists.Hold(offset, block, records);
    return true;
  }
  if (!WriteOut(app, occ, offset) || !occ.file->WriteAt(offset, block)) {
    return Fail(app, shell::kExtOccListUnwritten);
  }
  return true;
}

bool WriteOpenLists(shell::AppState& app, OccurrenceFile& occ) {
  bool ok = true;
  for (auto& [offset, list] : occ.open_lists.TakeAll()) {
    if (occ.file->WriteAt(offset, list.bytes)) continue;
    shell::LogExtended(app, shell::kExtOccListUnwritten);
    occ.open_lists.Put(offset, std::move(list));
    ok = false;
  }
  return ok;
}

}  // namespace lexora::engine
