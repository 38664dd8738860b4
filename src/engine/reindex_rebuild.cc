#include "engine/reindex_rebuild.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/current_record.h"
#include "engine/database_state.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/read_record_block.h"
#include "engine/record_block.h"
#include "engine/record_file.h"
#include "engine/record_limit.h"
#include "engine/term_index.h"
#include "engine/term_page_cache.h"
#include "engine/tex_header.h"
#include "platform/kept_file.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/progress.h"

namespace lexora::engine {
namespace {

shell::WindowId Owner(const DatabaseState& db) {
  return db.window != shell::kNoWindow ? db.window : shell::kFrameWindow;
}

// Memory mode holds only the blocks that exist; the file walk numbers
// records past them.
bool MakeRoomForNumber(OffsetTable& table, int64_t number) {
  if (number < 0 || number >= kMaxTableEntries) return false;
  if (table.direct) return true;
  size_t needed = static_cast<size_t>(number / kEntriesPerBlock) + 1;
  if (table.blocks.size() < needed) table.blocks.resize(needed, OffsetBlock{});
  return true;
}

// One run of the rebuild, from the opened backup into the new database.
class Rebuild {
 public:
  Rebuild(shell::AppState& app, DatabaseState& db, std::string backup)
      : app_(app), db_(db), backup_(std::move(backup)) {}

  // True when every block was walked; false when the run was aborted,
  // after its message.
  bool Run();

 private:
  bool Open();
  bool WalkOffsetTable();
  bool WalkFile();
  // After the offset table's walk: every live block of the file that the
  // table did not name.
  bool TakeInUnnamedBlocks();
  // What lies at an offset of the backup.
  enum class Found {
    kBlock,     // a valid header, in *header
    kDamage,    // none: message 317 the first time
    kTornTail,  // the last block, cut short: the end of the records
  };
  Found FindBlock(int64_t offset, BlockHeader* header);
  // Stores the live block at `offset` under `number`; false aborts.
  bool Store(int64_t number, int64_t offset);

  shell::AppState& app_;
  DatabaseState& db_;
  const std::string backup_;
  std::unique_ptr<platform::File> tex_;
  std::unique_ptr<platform::File> rot_;
  int64_t data_start_ = -1;
  int64_t size_ = 0;
  int64_t done_ = 0;
  bool damage_shown_ = false;
  bool torn_tail_logged_ = false;
  // The blocks stored so far and the numbers they were given.
  std::unordered_set<uint32_t> stored_blocks_;
  std::unordered_set<int64_t> used_numbers_;
};

bool Rebuild::Open() {
  platform::Files& files = *app_.platform.files;
  // The backup is this reindex's alone: its blocks are read once each, in
  // file order, a chunk at a time.
  tex_ = platform::KeepFile(files.Open(backup_, platform::OpenMode::kRead));
  if (tex_ == nullptr) {
    shell::ShowMessage(app_, Owner(db_), shell::kBtnOk, shell::kMsgCannotOpen,
                       {backup_});
    return false;
  }
  data_start_ = FileDataStart(app_, *tex_);
  size_ = tex_->Size();
  if (data_start_ < 0 || size_ < 0) {
    shell::ShowMessage(app_, Owner(db_), shell::kBtnOk, shell::kMsgCannotRead,
                       {backup_});
    return false;
  }
  // The walk reads the backup's offset table an entry at a time; kept, it
  // is read from the file once.
  rot_ = platform::KeepFile(files.Open(shell::ChangeExtension(backup_, "rot"),
                                       platform::OpenMode::kRead));
  if (rot_ != nullptr && rot_->Size() < 4) rot_.reset();
  return true;
}

// A program that dies while it appends a block leaves the file ending
// inside it. That is where the records end: the whole ones before it are
// kept and the cut one is left out of the new file, which is no damage to
// stop for, only a line in the log.
Rebuild::Found Rebuild::FindBlock(int64_t offset, BlockHeader* header) {
  if (offset >= data_start_ && offset < size_) {
    const uint64_t at = static_cast<uint64_t>(offset);
    const bool valid =
        size_ - offset >= static_cast<int64_t>(kBlockHeaderSize) &&
        ReadBlockHeader(app_, *tex_, at, header) &&
        IsValidBlockHeader(*header, at);
    if (valid && offset + header->length() <= size_) return Found::kBlock;
    if (IsTornTail(*tex_, at)) {
      if (!torn_tail_logged_) {
        shell::LogExtendedValue(app_, shell::kExtTornTailDropped,
                                static_cast<uint32_t>(offset));
        torn_tail_logged_ = true;
      }
      return Found::kTornTail;
    }
    // One that runs past the end with blocks after it is damage within the
    // records: its read fails and aborts the run (message 306).
    if (valid) return Found::kBlock;
  }
  if (!damage_shown_) {
    shell::ShowMessage(app_, Owner(db_), shell::kBtnOk,
                       shell::kMsgMayBeCorrupt);
    damage_shown_ = true;
  }
  return Found::kDamage;
}

bool Rebuild::Store(int64_t number, int64_t offset) {
  if (done_ + 1 > kRecordLimit) {
    shell::ShowMessage(app_, Owner(db_), shell::kBtnOk, shell::kMsgMaxRecords);
    return false;
  }
  if (!ReadRecordBlock(app_, *tex_, offset, false) ||
      !DecodeCurrentRecord(app_, db_)) {
    ClearCurrentRecord(db_);
    shell::ShowMessage(app_, Owner(db_), shell::kBtnOk,
                       shell::kMsgCannotReadRecord);
    return false;
  }
  // A decoded record is stored as built afresh, without the slack its old
  // block had; without a decoder the block goes over as it was read.
  if (app_.decode_record != nullptr && app_.encode_record != nullptr &&
      app_.encode_record(app_, db_) == 0) {
    ClearCurrentRecord(db_);
    return false;
  }
  int64_t stored = StoreNewRecord(app_, db_);
  if (stored < 0) {
    ClearCurrentRecord(db_);
    return false;
  }
  if (!MakeRoomForNumber(db_.offsets, number) ||
      !SetRecordOffset(db_.offsets, number, static_cast<uint32_t>(stored))) {
    shell::LogExtended(app_, shell::kExtOffsetNotUpdated);
    ClearCurrentRecord(db_);
    return false;
  }
  // A record whose terms could not all be entered is kept all the same
  // (the indexing has said so). Without a decoder the record has no terms
  // to enter.
  if (app_.index_record != nullptr) {
    app_.index_record(app_, db_, static_cast<uint32_t>(number));
  }
  db_.hit_list.list.push_back(static_cast<uint32_t>(number));
  stored_blocks_.insert(static_cast<uint32_t>(offset));
  used_numbers_.insert(number);
  ClearCurrentRecord(db_);
  ++done_;
  return shell::StepProgress(app_, shell::kTextRebuildingIndex,
                             {static_cast<long>(done_ + 1)});
}

bool Rebuild::WalkOffsetTable() {
  uint64_t length = static_cast<uint64_t>(rot_->Size());
  length = std::min<uint64_t>(length, kMaxTableEntries * 4);
  if (!ClearOffsetTable(db_.offsets, length)) {
    shell::ShowMessage(app_, Owner(db_), shell::kBtnOk, shell::kMsgCannotWrite,
                       {db_.offsets.path});
    return false;
  }
  int64_t number = -1;
  uint32_t offset = 0;
  while (NextStoredRecord(*rot_, &number, &offset)) {
    if (number >= kMaxTableEntries) break;  // no table holds more
    BlockHeader header;
    // The number stays free.
    if (FindBlock(offset, &header) != Found::kBlock) continue;
    // A damaged table may name one block twice; it is one record.
    if (header.deleted() || stored_blocks_.count(offset) != 0) continue;
    if (!Store(number, offset)) return false;
  }
  return TakeInUnnamedBlocks();
}

// In memory mode the offset table reaches the disk only when the database
// is closed, so after a crash the old table misses every record stored
// since: those blocks are live in the file all the same, and each is given
// the lowest number still free rather than being lost.
bool Rebuild::TakeInUnnamedBlocks() {
  int64_t next_free = 0;
  int64_t offset = data_start_;
  while (offset < size_) {
    BlockHeader header;
    const Found found = FindBlock(offset, &header);
    if (found == Found::kTornTail) break;
    if (found == Found::kDamage) {
      offset = NextValidBlock(*tex_, static_cast<uint64_t>(offset) + 1);
      if (offset < 0) break;
      continue;
    }
    int64_t block = offset;
    offset += header.length();
    if (header.deleted() ||
        stored_blocks_.count(static_cast<uint32_t>(block)) != 0) {
      continue;
    }
    while (used_numbers_.count(next_free) != 0) ++next_free;
    if (!Store(next_free, block)) return false;
  }
  return true;
}

bool Rebuild::WalkFile() {
  shell::LogExtended(app_, shell::kExtNoOffsetFile);
  int64_t number = 0;
  int64_t offset = data_start_;
  while (offset < size_) {
    BlockHeader header;
    // A deleted or damaged block uses up its number.
    int64_t this_number = number++;
    const Found found = FindBlock(offset, &header);
    if (found == Found::kTornTail) break;
    if (found == Found::kDamage) {
      offset = NextValidBlock(*tex_, static_cast<uint64_t>(offset) + 1);
      if (offset < 0) break;
      continue;
    }
    int64_t block = offset;
    offset += header.length();
    if (header.deleted()) continue;
    if (!Store(this_number, block)) return false;
  }
  return true;
}

bool Rebuild::Run() {
  if (!Open()) return false;
  const bool has_index = PageSize(db_.term_index) != 0;
  if (has_index) {
    GrowCacheForReindex(app_, db_.term_index, FreeMemoryBytes());
  }
  shell::BeginProgress(app_, Owner(db_));
  bool complete = rot_ != nullptr ? WalkOffsetTable() : WalkFile();
  shell::EndProgress(app_);
  if (has_index && !SetCacheSize(app_, db_.term_index, kNormalCacheSlots)) {
    complete = false;
  }
  // The index is on the disk when the reindex ends, not only at the close.
  if (!FlushTermIndex(app_, db_.term_index) ||
      !FlushOccurrenceFile(app_, db_.occurrences)) {
    complete = false;
  }
  // Records taken in after the table's walk have lower numbers than some
  // stored before them; the hit list is in record-number order.
  std::sort(db_.hit_list.list.begin(), db_.hit_list.list.end());
  db_.hit_list.position = 0;
  return complete;
}

}  // namespace

bool RebuildRecords(shell::AppState& app, DatabaseState& db,
                    const std::string& backup) {
  return Rebuild(app, db, backup).Run();
}

}  // namespace lexora::engine
