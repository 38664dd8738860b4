/*
 * Creates, opens, flushes and closes the pair of files behind a term index, and sizes its page
 * cache. Creating and opening both start from Reset, fill in the header, then the cache, then the
 * directories, and end in Reset again on failure, so the index is either loaded or closed.
 * Flushing and closing share WriteAll. The header and the directories depend on each other: the
 * depths read from the header fix the length the .dir file must have, and WriteHeader takes the
 * depths back from the directories in memory.
 */
#include "engine/term_index.h"

#include <unistd.h>

#include <algorithm>
#include <new>

#include "engine/held_writes.h"
#include "shell/app_state.h"
#include "shell/disk_full.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::engine {

namespace {

// Only the low five bits of a stored depth count, so 0x23 reads as 3. OpenTermIndex applies the
// same mask in its range check, and the two must stay alike.
std::vector<int> Depths(const TermIndex& index) {
  std::vector<int> depths;
  for (int i = 0; i < index.index_count; ++i) {
    depths.push_back(index.header.depths[i] & 31);
  }
  return depths;
}

// Writes nothing: changed pages and held datums are dropped, so whatever must survive has to go
// through WriteAll first. The paths, header, index count and flags stay as they were; creating and
// opening set them anew.
void Reset(TermIndex& index) {
  index.trm.reset();
  index.cache.slots.clear();
  index.cache.slot_of_page.clear();
  index.scratch.clear();
  index.directories.clear();
  index.directories_dirty = false;
  index.page_count = 0;
  index.cursors = {};
  index.saved_cursors = {};
  index.kept = false;
  index.sound_pages.clear();
  index.pending.Clear();
}

// The directories hold the true depths, since they can double while the index is open; the
// header's copies are refreshed only here. Needs one loaded directory for each index.
bool WriteHeader(TermIndex& index) {
  for (int i = 0; i < index.index_count; ++i) {
    index.header.depths[i] = static_cast<uint16_t>(index.directories[i].depth);
  }
  auto bytes = EncodeTrmHeader(index.header);
  return index.trm->WriteAt(0, bytes);
}

// Writes the directories whole. They only grow, so writing over the old
// file and then cutting it to length never leaves less than before.
bool WriteDirectories(shell::AppState& app, TermIndex& index) {
  std::string bytes = EncodeDirectories(index.directories);
  std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()),
                                bytes.size());
  platform::Files& files = *app.platform.files;
  int tries = 0;
  for (;;) {
    // An existing file is opened in place, and kCreate is tried only when that fails, so the old
    // contents are there to be written over.
    auto file = files.Open(index.dir_path, platform::OpenMode::kReadWrite);
    if (file == nullptr) {
      file = files.Open(index.dir_path, platform::OpenMode::kCreate);
    }
    if (file != nullptr && file->WriteAt(0, data) &&
        file->Truncate(bytes.size()) && (!index.shared || file->Commit())) {
      // Cleared only after the write, the cut and, when shared, the commit have all succeeded;
      // after a failure the next flush tries again.
      index.directories_dirty = false;
      return true;
    }
    shell::LogExtended(app, shell::kExtDirectoryWrite);
    if (!shell::RetryAfterDiskFull(app, &tries)) return false;
  }
}

bool WriteAll(shell::AppState& app, TermIndex& index) {
  // Settling comes first because it changes pages, which WriteDirtyPages must then pick up. A
  // failed step only clears ok and the later ones still run, so as much as possible reaches the
  // disk.
  bool ok = SettleDatums(app, index);
  if (index.directories_dirty && !WriteDirectories(app, index)) ok = false;
  if (!WriteDirtyPages(app, index)) {
    shell::LogExtended(app, shell::kExtTermPagesAtClose);
    ok = false;
  }
  if (!WriteHeader(index)) {
    shell::LogExtended(app, shell::kExtTermHeaderWrite);
    ok = false;
  }
  // Pages held in memory by the file itself go to the disk now.
  if (!FlushHeldWrites(app, *index.trm, shell::kExtTermPagesAtClose)) {
    ok = false;
  }
  // Last, so that the commit covers the pages, the header and the held writes alike.
  if (index.shared && !index.trm->Commit()) ok = false;
  return ok;
}

bool CreateFailed(shell::AppState& app, TermIndex& index,
                  const std::string& path) {
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                     shell::kMsgCannotWrite, {path});
  Reset(index);
  return false;
}

bool OpenFailed(shell::AppState& app, TermIndex& index, unsigned message,
                const std::string& path) {
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, message, {path});
  Reset(index);
  return false;
}

}  // namespace

// Comes from the header, so the header must be filled in before a buffer is sized or a file length
// divided by it.
size_t PageSize(const TermIndex& index) { return index.header.page_size; }

bool CreateTermIndex(shell::AppState& app, TermIndex& index,
                     const std::string& trm_path, const std::string& dir_path,
                     int index_count, uint16_t page_size, bool shared) {
  Reset(index);
  index.trm_path = trm_path;
  index.dir_path = dir_path;
  index.index_count = std::clamp(index_count, 1, kMaxIndexes);
  index.read_only = false;
  index.shared = shared;
  platform::Files& files = *app.platform.files;
  index.trm = files.Open(trm_path, platform::OpenMode::kCreate);
  if (index.trm == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {trm_path});
    Reset(index);
    return false;
  }
  // The returned file is a temporary and closes at once. This only makes sure the .dir file can be
  // created before work starts; WriteDirectories opens it again to fill it.
  if (files.Open(dir_path, platform::OpenMode::kCreate) == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {dir_path});
    Reset(index);
    return false;
  }
  index.header = TrmHeader{};
  // A smaller request is raised to the minimum: 100 becomes 160.
  index.header.page_size =
      static_cast<uint16_t>(std::max<size_t>(page_size, kMinPageSize));
  // The header gets a whole page to itself, padded with zeros, which is why page_count starts at
  // 1.
  std::vector<uint8_t> page0(PageSize(index), 0);
  auto header = EncodeTrmHeader(index.header);
  std::copy(header.begin(), header.end(), page0.begin());
  if (!index.trm->WriteAt(0, page0)) return CreateFailed(app, index, trm_path);
  index.page_count = 1;
  index.cache.slots.assign(kNormalCacheSlots, CacheSlot{});
  index.scratch.assign(PageSize(index), 0);
  for (int i = 0; i < index.index_count; ++i) {
    int slot = NewPage(app, index, -1, 0);
    if (slot < 0) return CreateFailed(app, index, trm_path);
    // Depth 0 means 2^0 = 1 entry. NewPage returns a cache slot, but the directory must keep the
    // page number, as a slot means nothing in the file.
    index.directories.push_back(
        TermDirectory{0, {index.cache.slots[slot].page}});
  }
  index.directories_dirty = true;
  if (!WriteDirtyPages(app, index) || !WriteHeader(index)) {
    return CreateFailed(app, index, trm_path);
  }
  if (!WriteDirectories(app, index)) return CreateFailed(app, index, dir_path);
  // Empty, every term it will hold passes through this program's updates.
  index.pending.set_complete(true);
  return true;
}

bool OpenTermIndex(shell::AppState& app, TermIndex& index,
                   const std::string& trm_path, const std::string& dir_path,
                   int index_count, bool read_only, bool shared) {
  Reset(index);
  index.trm_path = trm_path;
  index.dir_path = dir_path;
  index.index_count = std::clamp(index_count, 1, kMaxIndexes);
  index.read_only = read_only;
  index.shared = shared;
  platform::Files& files = *app.platform.files;
  index.trm = files.Open(trm_path, read_only ? platform::OpenMode::kRead
                                             : platform::OpenMode::kReadWrite);
  if (index.trm == nullptr) {
    return OpenFailed(app, index, shell::kMsgCannotOpen, trm_path);
  }
  std::array<uint8_t, kTrmHeaderBytes> bytes{};
  int64_t size = index.trm->Size();
  bool header_ok =
      index.trm->ReadAt(0, bytes) == static_cast<int64_t>(kTrmHeaderBytes);
  if (header_ok) {
    index.header = DecodeTrmHeader(bytes);
    header_ok = PageSize(index) >= kMinPageSize && size > 0;
    for (int i = 0; i < index.index_count; ++i) {
      // Five bits can hold up to 31, so 16 to 31 are refused here, before the depths are used to
      // work out how much to read and allocate.
      if ((index.header.depths[i] & 31) > kMaxDirectoryDepth) header_ok = false;
    }
  }
  if (!header_ok) {
    shell::LogExtended(app, shell::kExtTermHeaderRead);
    return OpenFailed(app, index, shell::kMsgCannotRead, trm_path);
  }
  // A partial page at the end is not counted: 1000 bytes in pages of 512 give 1. The cap keeps the
  // count within what 16-bit page numbers can name.
  index.page_count = static_cast<uint32_t>(
      std::min<uint64_t>(static_cast<uint64_t>(size) / PageSize(index), 65535));
  index.cache.slots.assign(kNormalCacheSlots, CacheSlot{});
  if (!read_only) index.scratch.assign(PageSize(index), 0);

  auto dir = files.Open(dir_path, platform::OpenMode::kRead);
  if (dir == nullptr) {
    return OpenFailed(app, index, shell::kMsgCannotOpen, dir_path);
  }
  std::vector<int> depths = Depths(index);
  uint64_t expected = DirectoryFileBytes(depths);
  // The length must match exactly, neither shorter nor longer. Depths 0 and 2, for example, call
  // for 1 + 4 = 5 entries.
  if (dir->Size() != static_cast<int64_t>(expected)) {
    shell::LogExtended(app, shell::kExtDirectoryLength);
    return OpenFailed(app, index, shell::kMsgCannotRead, dir_path);
  }
  std::string contents;
  try {
    contents.resize(expected);
  } catch (const std::bad_alloc&) {
    return OpenFailed(app, index, shell::kMsgNotEnoughMemory, dir_path);
  }
  std::span<uint8_t> data(reinterpret_cast<uint8_t*>(contents.data()),
                          contents.size());
  if (dir->ReadAt(0, data) != static_cast<int64_t>(expected) ||
      !DecodeDirectories(contents, depths, &index.directories)) {
    shell::LogExtended(app, shell::kExtDirectoryRead);
    return OpenFailed(app, index, shell::kMsgCannotRead, dir_path);
  }
  return true;
}

// Closes even when writing failed, and the unsaved changes are then lost; the result is the
// caller's only sign of it. An index that is not open gives true.
bool CloseTermIndex(shell::AppState& app, TermIndex& index) {
  bool ok = true;
  if (index.trm != nullptr && !index.read_only) ok = WriteAll(app, index);
  Reset(index);
  return ok;
}

bool FlushTermIndex(shell::AppState& app, TermIndex& index) {
  if (index.trm == nullptr || index.read_only) return true;
  return WriteAll(app, index);
}

bool SetCacheSize(shell::AppState& app, TermIndex& index, size_t slots) {
  return ResizeCache(app, index, slots);
}

bool GrowCacheForReindex(shell::AppState& app, TermIndex& index,
                         uint64_t free_bytes) {
  // With 300000 bytes free and pages of 1000, a third holds 100 slots, which is cut to 50; with 0
  // free the minimum of 2 is used. The log line gives both the uncut and the used number.
  uint64_t fit = free_bytes / 3 / PageSize(index);
  size_t used = static_cast<size_t>(
      std::clamp<uint64_t>(fit, kMinCacheSlots, kMaxCacheSlots));
  if (!ResizeCache(app, index, used)) return false;
  shell::LogEvent(
      app, shell::kLogMetrics, shell::kLineCacheExpansion,
      {static_cast<long>(free_bytes / 1024),
       static_cast<unsigned>(std::min<uint64_t>(fit, 0xFFFFFFFF)),
       static_cast<unsigned>(PageSize(index)), static_cast<unsigned>(used)});
  return true;
}

uint64_t FreeMemoryBytes() {
  long pages = ::sysconf(_SC_AVPHYS_PAGES);
  long page = ::sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a value it cannot tell. The 0 returned then makes GrowCacheForReindex
  // settle for the fewest slots.
  if (pages < 0 || page < 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page);
}

}  // namespace lexora::engine
