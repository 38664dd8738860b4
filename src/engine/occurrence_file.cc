/*
 * Manages the life of one database's occurrence list file, from creating or opening it to closing
 * it, and finds its reusable blocks. Both ways of opening first reset the shared OccurrenceFile,
 * and they give it a free-block table only when the database may be changed. The scan fills that
 * table by stepping from header to header. Flushing moves lists held in memory into the file, and
 * closing begins with it.
 */
#include "engine/occurrence_file.h"

#include "engine/held_writes.h"
#include "engine/occurrence_block.h"
#include "engine/occurrence_blocks.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/progress.h"

namespace lexora::engine {
namespace {

void Reset(OccurrenceFile& occ, const std::string& path, int version_number) {
  occ.path = path;
  occ.file.reset();
  occ.free_table.reset();
  occ.packed = ListsArePacked(version_number);
  occ.keep_tails = false;
  // The lists taken here are dropped unwritten, because their offsets belong to the earlier file;
  // flush first whatever must be kept.
  occ.open_lists.TakeAll();
}

}  // namespace

bool CreateOccurrenceFile(shell::AppState& app, OccurrenceFile& occ,
                          const std::string& path, int version_number,
                          bool changeable) {
  Reset(occ, path, version_number);
  occ.file = app.platform.files->Open(path, platform::OpenMode::kCreate);
  if (occ.file == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {path});
    return false;
  }
  if (changeable) occ.free_table = std::make_unique<OccFreeTable>();
  return true;
}

bool OpenOccurrenceFile(shell::AppState& app, OccurrenceFile& occ,
                        const std::string& path, int version_number,
                        bool read_only) {
  Reset(occ, path, version_number);
  // A directory leaves the file null, so it ends in the same message as a failed open.
  if (!app.platform.files->Stat(path).is_directory) {
    occ.file = app.platform.files->Open(
        path,
        read_only ? platform::OpenMode::kRead : platform::OpenMode::kReadWrite);
  }
  if (occ.file == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return false;
  }
  if (!read_only) occ.free_table = std::make_unique<OccFreeTable>();
  return true;
}

bool FlushOccurrenceFile(shell::AppState& app, OccurrenceFile& occ) {
  if (occ.file == nullptr) return true;
  bool written = WriteOpenLists(app, occ);
  // This call stands left of && so that it runs even when a list could not be written.
  return FlushHeldWrites(app, *occ.file, shell::kExtOccListUnwritten) &&
         written;
}

void CloseOccurrenceFile(shell::AppState& app, OccurrenceFile& occ,
                         bool shared) {
  FlushOccurrenceFile(app, occ);
  occ.free_table.reset();
  if (occ.file != nullptr && shared) occ.file->Commit();
  occ.file.reset();
  occ.block_buffer = {};
  occ.record_list = {};
  occ.keep_tails = false;
}

// Headers come from the file, not from the open lists, so a new block whose list is only held in
// memory still looks free. Scan with no lists open and an empty table.
bool ScanFreeListBlocks(shell::AppState& app, OccurrenceFile& occ,
                        shell::WindowId owner) {
  if (occ.free_table == nullptr || occ.file == nullptr) return true;
  int64_t size = occ.file->Size();
  if (size <= 0) return true;
  uint64_t length = static_cast<uint64_t>(size);
  // Noted before BeginProgress, after which a dialog of the caller's could not be told from this
  // one.
  const bool own_progress = app.progress.dialog == nullptr;
  shell::BeginProgress(app, owner);
  bool completed = true;
  int filled = 0;
  unsigned shown = 0;
  uint64_t offset = 0;
  // Offsets past 31 bits cannot be a datum.
  while (offset < length && offset <= kMaxBlockOffset &&
         filled < OccFreeTable::kEntries) {
    // At offset 2000 of 8000, 25 halves to 12 and 62 is shown.
    unsigned percent = static_cast<unsigned>(50 + (offset * 100 / length) / 2);
    if (percent != shown) {
      shown = percent;
      if (!shell::StepProgress(app, shell::kTextScanning, {percent})) {
        completed = false;
        break;
      }
    }
    std::array<uint8_t, kBlockHeaderBytes> bytes;
    if (occ.file->ReadAt(offset, bytes) != static_cast<int64_t>(bytes.size())) {
      break;
    }
    BlockHeader header = DecodeBlockHeader(bytes);
    // A capacity too small to hold its header, or reaching past the end,
    // is damage: nothing after it can be trusted to start a block.
    if (header.capacity < kBlockHeaderBytes ||
        header.capacity > length - offset) {
      break;
    }
    if (header.is_free() &&
        PutFreeBlock(*occ.free_table, static_cast<uint32_t>(offset),
                     header.capacity)) {
      ++filled;
    }
    // The checks above make each step at least a header long and keep it within the file, so the
    // walk ends and length - offset cannot wrap.
    offset += header.capacity;
  }
  if (own_progress) shell::EndProgress(app);
  return completed;
}

}  // namespace lexora::engine
