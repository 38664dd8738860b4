#ifndef LEXORA_ENGINE_DATABASE_LIFECYCLE_H_
#define LEXORA_ENGINE_DATABASE_LIFECYCLE_H_

#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// The life of one database from its window's creation to its end. Each
// function takes the state its window owns; db.path is the absolute path of
// the .tex file and the other files differ only in extension.
//
// Failures follow the usual rule: one message (by number) has been shown and
// the function returns false. A failed OpenDatabase or CreateDatabase leaves
// no file open and db marked abandoned (kStateAbandoned); every later call on
// an abandoned state does nothing.

// The first look at a file the person asked to open, before its window is
// made: its first 64 bytes must carry this program's magic. Otherwise
// message 346 (the DOS edition's), 347 (the Macintosh edition's) or 345
// (fewer than 64 bytes, or anything else); 300 when it cannot be opened.
bool CheckDatabaseFile(shell::AppState& app, std::string_view path);

// Opens an existing database: reads and checks its header (magic, version,
// password through VerifyPassword, Normal Close, stopwords), sets up free
// space, opens the offset table and, unless shared, the occurrence file and
// the term index (shared: the lock file), counts the records and, when the
// FileFlags setting asks for it, scans for deleted space. The files stay
// open, as for an active window. kStateReadOnly in db.state_flags on entry
// opens it read-only; a .tex file that cannot be opened for writing makes it
// read-only too (extended message 101), and so does one that another
// program has open for writing outside shared mode. The database's extra
// index characters are installed, as for an active window. Header
// failures: 356 (short or damaged), 345 or 346 (another kind of file), 460
// (a newer version), 337 and 402 are shown without failing.
bool OpenDatabase(shell::AppState& app, DatabaseState& db);

// Creates a new database at db.path (the question about an existing file has
// been asked by the caller): a new header, the stopword block from the
// stopword list of the File Options, the empty offset table, occurrence file
// and term index, the lock file in shared mode, local definitions and button
// bar as FileFlags says, the extra index characters installed. The files
// stay open.
bool CreateDatabase(shell::AppState& app, DatabaseState& db);

// Reopens the files of a database whose window becomes active and installs
// its extra index characters; a failure abandons it (message 300). In
// shared mode the lock of the hit list's current record is taken again,
// closing the lock file having let go of it.
bool ActivateDatabase(shell::AppState& app, DatabaseState& db);
// Closes the files of a database whose window stops being active, writing
// back what is pending, and removes its extra index characters.
void DeactivateDatabase(shell::AppState& app, DatabaseState& db);

// Ends a database whose window is destroyed: reopens its files (message 302
// and no saving when that fails), leaves the current record through
// app.leave_record_unvalidated (a changed record is saved as it stands),
// saves the automatic hit list through app.save_hit_list,
// and, unless read-only or shared, writes the header with Normal Close 0xFFFF
// and the window position in db.header; then closes every file. (The
// hooks are members of shell::AppState.)
void CloseDatabase(shell::AppState& app, DatabaseState& db);

// Whether records of the database may be created, changed, deleted or
// undeleted: not read-only, not locked by its password, indexed with the
// current stopword list or of a format that keeps its own.
bool CanChange(const shell::AppState& app, const DatabaseState& db);

// The path of one of a database's files: `path` with its extension replaced
// by `extension` ("tex", "rot", "occ", "trm", "dir", "net", "hit", "def",
// "bar", "cmd").
std::string DatabaseFilePath(std::string_view path, std::string_view extension);

// Whether the .tex file of `path` exists.
bool DatabaseExists(shell::AppState& app, std::string_view path);

// Deletes the files of the database at `path` with the extensions dir, occ,
// rot, trm, hit, net and tex (those that exist), logging message 562 for
// each. The local definitions, button bar and command file stay.
void DeleteDatabaseFiles(shell::AppState& app, std::string_view path);

// Copies a closed database's files to `target` in the order dir, occ, rot,
// trm, hit, bar, def, tex; hit, bar and def only when present, never the
// lock file. A missing required file, or one that cannot be read or
// created, stops the copy with its message (300, 356, 328 or 357); false
// then. The file being copied when it stopped is removed, and as the .tex
// file comes last a stopped copy never leaves a database at the target.
bool CopyDatabaseFiles(shell::AppState& app, std::string_view source,
                       std::string_view target);

// Renames the files of the database at `from` to `to` in the order dir,
// occ, rot, trm, hit, net, tex. When a required one (dir, occ, rot, trm,
// tex) is missing or cannot be renamed, or an optional one that is there
// cannot, those already renamed are renamed back and false is returned, so
// that no file is lost. No message: the caller decides what to say.
bool RenameDatabaseFiles(shell::AppState& app, std::string_view from,
                         std::string_view to);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_DATABASE_LIFECYCLE_H_
