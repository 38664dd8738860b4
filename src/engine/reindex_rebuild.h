#ifndef LEXORA_ENGINE_REINDEX_REBUILD_H_
#define LEXORA_ENGINE_REINDEX_REBUILD_H_

#include <string>

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// The heart of a reindex: stores every live record of the old record file
// `backup` into db, a new, empty database that is open.
//
// When the old offset table (beside `backup`, extension "rot") holds an
// entry, db's table is cleared over its length and each record keeps its
// number; a block the table names that is damaged shows message 317 (once)
// and its number stays free. Then every live block of the file that the
// table does not name (stored since the table was last written, as after a
// crash) is taken in under the lowest free number. Without it (extended message
// 111) the blocks are walked in file order from the data start and numbered 0,
// 1, 2 ..., a deleted or damaged block using up its number; after damage
// (message 317, once) the walk goes on at the next valid block header.
//
// A last block cut short by the end of the file, as a program that died
// while writing it leaves it (IsTornTail), is where the records end: it is
// left out of db, its offset is logged once (extended message 115) and the
// run goes on to its end; a table entry naming it leaves its number free.
//
// Each record is read, stored anew, given its number, indexed and appended
// to db's hit list; progress shows message 330, and Stop aborts. The page
// cache is enlarged for the run and set back to its normal size after.
// True when the whole file was walked; false when the run was aborted, after
// its message: 300 (backup not opened), 356 (its header unreadable), 306 (a
// block that cannot be read), 326 (more records than a database holds), or
// none after Stop or a failure to store.
bool RebuildRecords(shell::AppState& app, DatabaseState& db,
                    const std::string& backup);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_REINDEX_REBUILD_H_
