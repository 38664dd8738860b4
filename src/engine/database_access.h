#ifndef LEXORA_ENGINE_DATABASE_ACCESS_H_
#define LEXORA_ENGINE_DATABASE_ACCESS_H_

#include <string_view>

#include "platform/files.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;
struct TexHeader;

// What opening, creating, activating and closing a database share: which
// files are open in which mode.

bool SharedMode(const shell::AppState& app);

// Who owns the messages about db: its window, or the frame while it has
// none.
shell::WindowId MessageOwner(const DatabaseState& db);

// The number of value-kind indexes of a database of `version`.
int IndexCountOf(int version);

// The header's Extra Chars field as text (it ends at its first 0).
std::string_view HeaderExtraChars(const TexHeader& header);

// Opens db.tex_file. Read-only databases read it with no restriction; the
// others open it for writing and take the writer's lock on it, exclusive
// for a program alone with the database, shared in shared mode, so that
// one program working alone and others sharing never write at once. When
// `may_fall_back` and writing is refused (the file's permissions, or another
// program holding the writer's lock), the database becomes read-only
// (extended message 101). Message 300 when it cannot be opened at all.
bool OpenTexFile(shell::AppState& app, DatabaseState& db, bool may_fall_back);
// The writer's lock of OpenTexFile on a file it did not open.
bool TakeWriterLock(platform::File& file, bool shared);

// After the .tex file: the offset table (direct for read-only databases
// and in shared mode), then, not shared, the occurrence file and the term
// index, shared, the lock file. Each failure shows its message.
bool OpenOtherFiles(shell::AppState& app, DatabaseState& db);
// The occurrence file and the term index, with the database's character
// codes; on failure neither stays open.
bool OpenIndexFiles(shell::AppState& app, DatabaseState& db, bool read_only,
                    bool shared);
// Keeps what the occurrence file and the term index file hold in memory
// (platform::KeptFile), their writes held until the index is flushed: only
// while this program has them to itself, open for writing and not shared.
// A program killed while writes are held leaves an index that a reindex
// rebuilds from the record file, whose writes are never held.
void KeepIndexFiles(DatabaseState& db);

// Closes every file of db, writing back the offset table and the term
// index as their closing does.
void CloseDatabaseFiles(shell::AppState& app, DatabaseState& db);

// The database's extra index characters in the process tables and in its
// term index's code table.
void InstallDatabaseChars(shell::AppState& app, DatabaseState& db);

// The end of a failed open or creation: every file closed, the state marked
// abandoned, the extra characters taken out again.
void AbandonDatabase(shell::AppState& app, DatabaseState& db);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_DATABASE_ACCESS_H_
