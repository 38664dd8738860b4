#ifndef LEXORA_ENGINE_OFFSET_TABLE_H_
#define LEXORA_ENGINE_OFFSET_TABLE_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// The record offset table (.rot file): entry i is the .tex offset of record
// i's block, 0 when record number i is free. Entries are 32-bit
// little-endian; whatever the file holds is only data, so a file of any
// length or contents is read without harm.
inline constexpr uint32_t kEntriesPerBlock = 1024;
inline constexpr size_t kOffsetBlockBytes = 4096;
inline constexpr int kMaxOffsetBlocks = 16;
// Record numbers run from 0 to kMaxTableEntries - 1 in either mode: memory
// mode holds no more, and the program never writes an entry beyond them.
inline constexpr int64_t kMaxTableEntries =
    int64_t{kMaxOffsetBlocks} * kEntriesPerBlock;
// In direct mode the file may not grow beyond this many bytes.
inline constexpr uint64_t kDirectTableLimit = 65200;
// The reindex walk treats an entry of this value as free.
inline constexpr uint32_t kOffsetDamaged = 0xFFFFFFFF;

using OffsetBlock = std::array<uint32_t, kEntriesPerBlock>;

struct OffsetTable {
  std::string path;
  std::unique_ptr<platform::File> file;
  // Direct mode reads and writes the file on every operation (read-only
  // databases and shared mode); memory mode holds up to 16 blocks.
  bool direct = false;
  // Opened for reading only: nothing is written back at close.
  bool read_only = false;
  std::vector<OffsetBlock> blocks;
  // Memory mode: every entry below this number is in use, so that the
  // lowest free number is looked for from here on. Every change that frees
  // an entry lowers it; opening, creating, clearing and closing set it to
  // 0, as must any other code that replaces `blocks`.
  int64_t in_use_below = 0;
};

// The offset of `number`'s block, or -1 when the number has no record (its
// entry is 0, or it lies outside the table or the file).
int64_t RecordOffset(OffsetTable& table, int64_t number);
// Gives the lowest free record number to the block at `offset`; -1 when no
// number is left or the file cannot be written.
int64_t AssignRecordNumber(OffsetTable& table, uint32_t offset);
// The same in two steps, for a caller that must claim the number before it
// is entered: the number AssignRecordNumber would give (-1 when none is
// left), then entering it, which makes it a record for every reader of the
// table (memory mode makes the number's block when it starts a new one).
int64_t LowestFreeRecordNumber(OffsetTable& table);
bool EnterRecordNumber(OffsetTable& table, int64_t number, uint32_t offset);
// Memory mode: fails when the number's block does not exist.
bool SetRecordOffset(OffsetTable& table, int64_t number, uint32_t offset);
void FreeRecordNumber(OffsetTable& table, int64_t number);
// The entries that are not 0.
int64_t CountRecords(OffsetTable& table);
// Every record number with a record, ascending.
std::vector<uint32_t> ListRecords(OffsetTable& table);
// The next stored entry after *number (start with -1) that is neither free
// nor damaged, read from the file itself; false at its end.
bool NextStoredRecord(platform::File& file, int64_t* number, uint32_t* offset);
// Zeros the first `byte_count` bytes of the file and, in memory mode,
// reloads the blocks. False when a write fails; memory mode then keeps its
// blocks as they were.
bool ClearOffsetTable(OffsetTable& table, uint64_t byte_count);

// Creating, opening (and loading) and closing (writing back) the file; each
// shows its message on failure (328, 300, 329). A table is closed before it
// is created or opened again.
bool CreateOffsetTable(shell::AppState& app, OffsetTable& table,
                       const std::string& path, bool direct);
bool OpenOffsetTable(shell::AppState& app, OffsetTable& table,
                     const std::string& path, bool direct, bool read_only);
void CloseOffsetTable(shell::AppState& app, OffsetTable& table);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OFFSET_TABLE_H_
