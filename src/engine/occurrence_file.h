#ifndef LEXORA_ENGINE_OCCURRENCE_FILE_H_
#define LEXORA_ENGINE_OCCURRENCE_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/occurrence_free_table.h"
#include "engine/open_lists.h"
#include "platform/files.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// Databases of a version number above this store their lists packed.
inline constexpr int kLastPlainListVersion = 9305;

inline bool ListsArePacked(int version_number) {
  return version_number > kLastPlainListVersion;
}

// The occurrence lists of one database: the .occ file while it is open, and
// the table of its free blocks while it may be changed.
struct OccurrenceFile {
  std::string path;
  std::unique_ptr<platform::File> file;
  // Lists are written in the form of the database's version; they are read
  // in the form each block's header names.
  bool packed = true;
  std::unique_ptr<OccFreeTable> free_table;
  // Scratch for the bytes of one block and for the list being changed, kept
  // so that a list growing record by record is not reallocated each time.
  std::vector<uint8_t> block_buffer;
  std::vector<uint32_t> record_list;
  // While this program has the file to itself: the lists it changed, held
  // in memory, so that a record added past a list's end is appended there.
  bool keep_tails = false;
  OpenLists open_lists;
};

// Creates an empty file (message 328 when it cannot be made) and, for a
// database that may be changed, an empty free-block table.
bool CreateOccurrenceFile(shell::AppState& app, OccurrenceFile& occ,
                          const std::string& path, int version_number,
                          bool changeable);
// Opens the file (message 300 when it cannot be opened); opened for
// writing, it gets an empty free-block table, which ScanFreeListBlocks may
// fill.
bool OpenOccurrenceFile(shell::AppState& app, OccurrenceFile& occ,
                        const std::string& path, int version_number,
                        bool read_only);
// Writes the open lists into the file and what the file holds in memory
// (see KeepIndexFiles); when that fails, extended message 114 is logged
// (with 329 asked on a full disk) and false leaves it held.
bool FlushOccurrenceFile(shell::AppState& app, OccurrenceFile& occ);
// Frees the table and closes the file, flushing it first; in shared mode
// the file is also committed, so that the other users read what was
// written.
void CloseOccurrenceFile(shell::AppState& app, OccurrenceFile& occ,
                         bool shared);

// Fills the free-block table with the free blocks of the file, walking it
// from the start until a header cannot be read or does not fit the file.
// Its progress is the second half of the record file's scan, "Scanning
// %u%%" from 50 to 100: a progress already open is continued and left
// open; otherwise one is opened for `owner` and closed. False when the
// person stopped it; nothing happens without a table.
bool ScanFreeListBlocks(shell::AppState& app, OccurrenceFile& occ,
                        shell::WindowId owner = shell::kFrameWindow);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OCCURRENCE_FILE_H_
