#ifndef LEXORA_ENGINE_REINDEX_H_
#define LEXORA_ENGINE_REINDEX_H_

#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// Rebuilding a database's record file and index from its records.
//
// The command runs in three steps: ConfirmReindex; then the window leaves
// its current record and closes the database (CloseDatabase); then
// FileReindex on the closed state, after which the window shows the new
// database.

// Whether to go on: false without a message when the database cannot be
// changed, else the answer to message 436 (No is the default).
bool ConfirmReindex(shell::AppState& app, const DatabaseState& db);

// The path of the .tex file the old database is kept under while the new
// one is built: "0.tex", "1.tex", ... in the database's directory, the
// first number under which none of a database's files exists. Empty when
// no number is left.
std::string ReindexBackupPath(shell::AppState& app, std::string_view path);

// Rebuilds the database at db.path, which has been closed (db.header still
// holds its header): renames its files to the backup name (when that fails
// the reindex ends with every file as it was and no message), creates a new
// database at the path with the old Password and Flags, and stores every
// record of the backup in it under the number the backup's offset table
// gives it, or, without that table, under the block's place in file order.
// Each record is indexed and added to the hit list. Progress shows message
// 330, and Stop ends the reindex.
//
// A complete run deletes the backup's files and returns true. An aborted
// one shows message 331 with the backup's path, which keeps the old
// database, and returns false. Either way db then holds the new database,
// open, unless its creation failed (db abandoned).
bool FileReindex(shell::AppState& app, DatabaseState& db);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_REINDEX_H_
