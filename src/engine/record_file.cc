#include "engine/record_file.h"

#include <cstdint>
#include <optional>

#include "engine/block_image.h"
#include "engine/current_record.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/read_record_block.h"
#include "engine/record_block.h"
#include "engine/tex_header.h"
#include "shell/app_state.h"
#include "shell/disk_full.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::engine {
namespace {

shell::WindowId Owner(const DatabaseState& db) {
  return db.window != shell::kNoWindow ? db.window : shell::kFrameWindow;
}

bool Usable(const DatabaseState& db) {
  return db.tex_file != nullptr && !db.abandoned();
}

void ShowCorrupt(shell::AppState& app, const DatabaseState& db) {
  shell::ShowMessage(app, Owner(db), shell::kBtnOk, shell::kMsgMayBeCorrupt);
}

// Reads the block header at `offset`; false unless it is valid there and
// the block lies after the file header and within the file, so that writing
// the block's length there changes nothing else.
bool ReadValidHeader(shell::AppState& app, DatabaseState& db, int64_t offset,
                     BlockHeader* header) {
  if (offset < static_cast<int64_t>(kTexHeaderSize) ||
      !ReadBlockHeader(app, *db.tex_file, static_cast<uint64_t>(offset),
                       header) ||
      !IsValidBlockHeader(*header, static_cast<uint64_t>(offset))) {
    return false;
  }
  int64_t size = db.tex_file->Size();
  return size >= 0 && offset + header->length() <= size;
}

// Where a block goes when it does not stay in place.
struct Placement {
  int64_t offset = -1;
  uint32_t length = 0;
  bool appended = false;
  // The free-space entry the block took, to give back if it is not kept.
  int entry_index = -1;
  FreeSpaceEntry entry;
};

// The first deleted space that holds `bound` bytes, taken out of the table;
// else the end of the file. -1 offset when the end cannot be used: the
// file's size is unknown, or a block there could not be addressed.
Placement PlaceBlock(DatabaseState& db, uint32_t bound) {
  Placement place;
  int index = db.free_space ? FindFirstFit(*db.free_space, bound) : -1;
  if (index >= 0) {
    FreeSpaceEntry& entry = db.free_space->entries[index];
    place.offset = entry.offset;
    place.length = entry.length;
    place.entry_index = index;
    place.entry = entry;
    entry = {};
    return place;
  }
  int64_t end = db.tex_file->Size();
  place.appended = true;
  place.length = bound;
  if (end >= static_cast<int64_t>(kTexHeaderSize) && end <= UINT32_MAX) {
    place.offset = end;
  }
  return place;
}

// Undoes a block written at `place` that is not to be kept: the file is cut
// back to where it ended, or the reused space is marked deleted again.
void DiscardBlock(shell::AppState& app, DatabaseState& db,
                  const Placement& place) {
  if (place.appended) {
    db.tex_file->Truncate(static_cast<uint64_t>(place.offset));
    return;
  }
  BlockHeader header = DecodeBlockHeader(app.record_buffer.data());
  header.offset_check = static_cast<uint16_t>(place.offset & 0xFFFF);
  header.length_field = place.length | kBlockDeleted;
  WriteBlockHeader(app, *db.tex_file, static_cast<uint64_t>(place.offset),
                   header);
}

// Puts the free space a placement took back into the table.
void RestoreEntry(DatabaseState& db, const Placement& place) {
  if (place.entry_index >= 0 && db.free_space) {
    db.free_space->entries[place.entry_index] = place.entry;
  }
}

}  // namespace

int64_t StoreNewRecord(shell::AppState& app, DatabaseState& db) {
  if (!Usable(db)) return -1;
  uint32_t bound = ImageSizeBound(app);
  if (bound == 0) return -1;
  platform::File& file = *db.tex_file;
  int tries = 0;
  for (;;) {
    Placement place = PlaceBlock(db, bound);
    if (place.offset < 0) {
      shell::LogExtended(app, shell::kExtAppendFailed);
      shell::ShowMessage(app, Owner(db), shell::kBtnOk, shell::kMsgCannotWrite,
                         {db.path});
      return -1;
    }
    if (!app.record_buffer.ReserveForBlock(app, place.length)) {
      RestoreEntry(db, place);
      return -1;
    }
    if (WriteBlockImage(app, file, static_cast<uint64_t>(place.offset), bound,
                        place.length)) {
      return place.offset;
    }
    if (!place.appended) {
      // Written over deleted space inside the file: not a full disk.
      RestoreEntry(db, place);
      shell::ShowMessage(app, Owner(db), shell::kBtnOk, shell::kMsgCannotWrite,
                         {db.path});
      return -1;
    }
    shell::LogExtended(app, shell::kExtAppendFailed);
    file.Truncate(static_cast<uint64_t>(place.offset));
    if (!shell::RetryAfterDiskFull(app, &tries)) return -1;
  }
}

bool RewriteRecord(shell::AppState& app, DatabaseState& db, int64_t number) {
  if (!Usable(db)) return false;
  const int64_t old_offset = RecordOffset(db.offsets, number);
  if (old_offset <= 0) {
    shell::LogExtended(app, shell::kExtNoOffsetToRewrite);
    return false;
  }
  BlockHeader old_header;
  if (!ReadValidHeader(app, db, old_offset, &old_header)) {
    ShowCorrupt(app, db);
    return false;
  }
  uint32_t bound = ImageSizeBound(app);
  if (bound == 0) return false;
  platform::File& file = *db.tex_file;

  if (old_header.length() >= bound) {
    if (!WriteBlockImage(app, file, static_cast<uint64_t>(old_offset), bound,
                         old_header.length())) {
      return false;
    }
    db.record_flags &= ~kRecordModified;
    return true;
  }

  // The old block stays live until the new one is written and the offset
  // table points at it, so that no failure on the way loses the record.
  std::optional<FreeSpaceTable> saved = db.free_space;
  if (db.free_space) {
    // A full table forgets the old block.
    AddFreeBlock(*db.free_space, static_cast<uint32_t>(old_offset),
                 old_header.length(), /*replaced=*/true);
  }
  Placement place = PlaceBlock(db, bound);
  if (place.offset < 0 ||
      !WriteBlockImage(app, file, static_cast<uint64_t>(place.offset), bound,
                       place.length)) {
    if (place.appended) shell::LogExtended(app, shell::kExtAppendFailed);
    if (place.offset >= 0) DiscardBlock(app, db, place);
    db.free_space = saved;
    return false;
  }
  if (!SetRecordOffset(db.offsets, number,
                       static_cast<uint32_t>(place.offset))) {
    shell::LogExtended(app, shell::kExtOffsetNotUpdated);
    DiscardBlock(app, db, place);
    db.free_space = saved;
    return false;
  }
  old_header.length_field |= kBlockDeleted;
  if (!WriteBlockHeader(app, file, static_cast<uint64_t>(old_offset),
                        old_header)) {
    ShowCorrupt(app, db);
    SetRecordOffset(db.offsets, number, static_cast<uint32_t>(old_offset));
    DiscardBlock(app, db, place);
    db.free_space = saved;
    return false;
  }
  db.record_flags &= ~kRecordModified;
  return true;
}

bool DeleteRecord(shell::AppState& app, DatabaseState& db, int64_t number) {
  if (!Usable(db)) return false;
  const int64_t offset = RecordOffset(db.offsets, number);
  if (offset <= 0) {
    shell::LogExtended(app, shell::kExtNoOffsetToDelete);
    return false;
  }
  FreeRecordNumber(db.offsets, number);
  BlockHeader header;
  if (!ReadValidHeader(app, db, offset, &header)) {
    ShowCorrupt(app, db);
    return false;
  }
  if (header.deleted()) {
    shell::LogExtended(app, shell::kExtRecordAlreadyDeleted);
    return true;
  }
  header.length_field |= kBlockDeleted;
  if (!WriteBlockHeader(app, *db.tex_file, static_cast<uint64_t>(offset),
                        header)) {
    ShowCorrupt(app, db);
    return false;
  }
  if (db.free_space) {
    AddOrReplaceShortest(*db.free_space, static_cast<uint32_t>(offset),
                         header.length());
  }
  return true;
}

int64_t UndeleteRecord(shell::AppState& app, DatabaseState& db, int index) {
  if (!Usable(db) || !db.free_space || index < 0 ||
      index >= kFreeSpaceEntries) {
    return -1;
  }
  FreeSpaceEntry& slot = db.free_space->entries[index];
  const FreeSpaceEntry entry = slot;
  slot = {};
  if (entry.empty()) {
    shell::LogExtended(app, shell::kExtReadAtOffsetZero);
    return -1;
  }
  BlockHeader header;
  if (!ReadValidHeader(app, db, entry.offset, &header)) {
    ShowCorrupt(app, db);
    return -1;
  }
  header.length_field &= ~kBlockDeleted;
  if (!WriteBlockHeader(app, *db.tex_file, entry.offset, header)) {
    slot = entry;
    return -1;
  }
  int64_t number = AssignRecordNumber(db.offsets, entry.offset);
  if (number < 0) {
    // No number left: the block stays deleted and listed.
    shell::LogExtended(app, shell::kExtOffsetNotUpdated);
    header.length_field |= kBlockDeleted;
    WriteBlockHeader(app, *db.tex_file, entry.offset, header);
    slot = entry;
    return -1;
  }
  return number;
}

bool LoadRecord(shell::AppState& app, DatabaseState& db, int64_t number) {
  bool loaded = false;
  if (Usable(db)) {
    int64_t offset = RecordOffset(db.offsets, number);
    if (offset < 0) {
      shell::LogExtended(app, shell::kExtNoOffsetToLoad);
    } else {
      loaded = ReadRecordBlock(app, *db.tex_file, offset, db.foreign()) &&
               DecodeCurrentRecord(app, db);
    }
  }
  if (!loaded) ClearCurrentRecord(db);
  return loaded;
}

}  // namespace lexora::engine
