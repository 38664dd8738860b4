#ifndef LEXORA_SEARCH_HIT_LIST_FILE_H_
#define LEXORA_SEARCH_HIT_LIST_FILE_H_

#include <cstddef>
#include <string>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// A hit list file (extension "hit"), numbers little-endian: the path of the
// database that wrote it (260 bytes, NUL-terminated, zero-filled), the
// record count (with flag bit 2: the packed list's byte length), the
// position, the flags, the records (bit 31 set on each marked one) or the
// packed list, then the hit-term set.
inline constexpr size_t kHitListPathBytes = 260;
inline constexpr size_t kHitListHeaderBytes = 270;

// Writes the database's hit list to `path` in the plain form, replacing
// the file whole (platform::WriteWholeFile). Message 328 when the file
// cannot be created; 357 when writing it falls short, which leaves the old
// file as it was.
bool SaveHitListFile(shell::AppState& app, engine::DatabaseState& db,
                     const std::string& path);

// Replaces the database's hit list by the one in `path`. Nothing happens
// (false) when the file cannot be opened, its header is short, or it was
// written by another database and the user will not load it (358).
// Otherwise the list is replaced (true); a file that cannot hold a hit
// list this system wrote (too many records, cut short, a damaged hit-term
// section, a position outside its list, a record number no database has)
// leaves an empty list without hit terms.
bool LoadHitListFile(shell::AppState& app, engine::DatabaseState& db,
                     const std::string& path);

// Whether the hit list file at `path` was written by `db`; false when its
// header cannot be read.
bool HitListFileIsFrom(shell::AppState& app, const engine::DatabaseState& db,
                       const std::string& path);

// The file a load names: the extension "hit", found as a start-up file is
// found (the current directory, then the home directory).
std::string HitListFileToLoad(shell::AppState& app,
                              const std::string& argument);
// The file a save's argument names: the extension "hit", in the current
// directory unless the name says where.
std::string HitListFileToSave(shell::AppState& app, const std::string& name);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_FILE_H_
