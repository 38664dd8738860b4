#ifndef LEXORA_ENGINE_DELETED_SPACE_SCAN_H_
#define LEXORA_ENGINE_DELETED_SPACE_SCAN_H_

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// Walks the blocks of the .tex file from the data start and puts every
// deleted one into db's free-space table, until the end of the file or a
// full table. Shows its progress ("Scanning %u%%") as the first half of
// 0-100, so that the occurrence file's scan can go on in a progress that was
// already open, which is then left open. A damaged block shows message 317
// and ends the scan. Does nothing without a free-space table. False when
// stopped by the person or by damage.
bool ScanDeletedSpace(shell::AppState& app, DatabaseState& db);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_DELETED_SPACE_SCAN_H_
