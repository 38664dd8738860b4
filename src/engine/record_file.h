#ifndef LEXORA_ENGINE_RECORD_FILE_H_
#define LEXORA_ENGINE_RECORD_FILE_H_

#include <cstdint>

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// Storing records in the .tex file.
//
// The block image. Before StoreNewRecord, RewriteRecord or SaveTemplate the
// caller (the record structure work, which builds bodies) leaves the new
// block at the start of app.record_buffer:
//   bytes 0-1  anything: the writer stores the offset's low 16 bits there
//   bytes 2-5  S, the body's size bound: the block's length including these
//              8 bytes, little-endian, 8 < S < 10,240,000, S no larger than
//              the buffer, bit 31 clear
//   bytes 6-7  the entry count, 1 to 161
//   bytes 8..S the rest of the body
// The writer sets the length field to the length of the space the block
// takes, which may exceed S when the block reuses a larger one; the bytes
// after S up to that length are written as zeros. An image that breaks
// these rules is refused (extended message 57) and nothing is written.
//
// A block is written with one write of its whole length. Record numbers
// become offsets only through the offset table (db.offsets).

// Writes the image as a new block: into the first deleted space that holds
// it (keeping that space's whole length), else at the end of the file.
// Returns the block's offset, for the caller to give it a record number, or
// -1. A full disk cuts the file back, logs extended message 46 and asks
// with message 329 whether to retry; Cancel gives -1.
int64_t StoreNewRecord(shell::AppState& app, DatabaseState& db);

// Replaces record `number`'s block by the image: in place when the old block
// is long enough (it keeps its length), else moved into deleted space or to
// the end of the file, the old block then deleted and remembered as free
// space when the table has room. Clears the current record's modified flag.
// A damaged old block shows message 317; a failed write leaves the stored
// record as it was and shows nothing (the caller reports the failure).
bool RewriteRecord(shell::AppState& app, DatabaseState& db, int64_t number);

// Marks record `number`'s block deleted and frees the number. The space goes
// into the free-space table, replacing its shortest entry when it is full.
bool DeleteRecord(shell::AppState& app, DatabaseState& db, int64_t number);

// Brings back the deleted block of free-space entry `index` under the lowest
// free record number, which it returns; -1 on failure.
int64_t UndeleteRecord(shell::AppState& app, DatabaseState& db, int index);

// Reads record `number`'s block into app.record_buffer and decodes it into
// the current record; on any failure the current record is cleared.
bool LoadRecord(shell::AppState& app, DatabaseState& db, int64_t number);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_RECORD_FILE_H_
