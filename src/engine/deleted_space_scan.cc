/*
 * Fills the free-space table by walking the .tex file block by block, each header's length leading
 * to the next block. Progress is reported along the way, and the walk ends at the end of the file,
 * at a full table, on a stop by the person or at a damaged block.
 */
#include "engine/deleted_space_scan.h"

#include <cstdint>

#include "engine/database_state.h"
#include "engine/free_space_table.h"
#include "engine/record_block.h"
#include "engine/tex_header.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/progress.h"

namespace lexora::engine {

bool ScanDeletedSpace(shell::AppState& app, DatabaseState& db) {
  if (db.tex_file == nullptr || db.abandoned() || !db.free_space) return true;
  platform::File& file = *db.tex_file;
  const int64_t start = DataStart(db.header);
  const int64_t size = file.Size();
  if (start < 0 || size <= 0) return true;
  const shell::WindowId owner =
      db.window != shell::kNoWindow ? db.window : shell::kFrameWindow;

  FreeSpaceTable& table = *db.free_space;
  // Blocks already listed use up room too, so the walk may end before it has added
  // kFreeSpaceEntries of its own.
  int listed = CountFreeBlocks(table);
  const bool own_progress = app.progress.dialog == nullptr;
  shell::BeginProgress(app, owner);
  bool completed = true;
  // No real percentage is -1, so the first pass always reports.
  int64_t shown = -1;
  for (uint64_t offset = static_cast<uint64_t>(start);
       offset < static_cast<uint64_t>(size) && listed < kFreeSpaceEntries;) {
    // Halved to cover 0-50: offset 5000 in a file of 10000 bytes gives 50, shown as 25.
    const int64_t percent =
        static_cast<int64_t>(offset * 100 / static_cast<uint64_t>(size) / 2);
    // A stop can only come while StepProgress pumps the waiting input.
    if (percent != shown &&
        !shell::StepProgress(app, shell::kTextScanning,
                             {static_cast<unsigned>(percent)})) {
      completed = false;
      break;
    }
    shown = percent;
    BlockHeader header;
    // The table stores 32-bit offsets, and a block reaching past the end of the file counts as
    // damage. Checking before the cast below keeps a large offset from being cut.
    if (offset > UINT32_MAX || !ReadBlockHeader(app, file, offset, &header) ||
        !IsValidBlockHeader(header, offset) ||
        offset + header.length() > static_cast<uint64_t>(size)) {
      shell::ShowMessage(app, owner, shell::kBtnOk, shell::kMsgMayBeCorrupt);
      completed = false;
      break;
    }
    if (header.deleted() &&
        AddFreeBlock(table, static_cast<uint32_t>(offset), header.length())) {
      ++listed;
    }
    offset += header.length();
  }
  if (own_progress) shell::EndProgress(app);
  return completed;
}

}  // namespace lexora::engine
