#ifndef LEXORA_SEARCH_HIT_LIST_AUTO_H_
#define LEXORA_SEARCH_HIT_LIST_AUTO_H_

#include <string>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The hit list a database keeps from one opening to the next: a hit list
// file of its own, beside it.

// The database's path with the extension "hit" when its folder takes new
// files; otherwise, in the settings directory, its file name with a hash of
// its full path, so that databases of one name in different folders keep
// lists of their own: "pkgs-1a2b3c4d.hit" for some ".../pkgs.tex".
std::string AutomaticHitListPath(const shell::AppState& app,
                                 const engine::DatabaseState& db);

// For a database window that opens: loads the automatic file unless the
// option turns it off, then, unless that option is off, makes a still empty
// list the list of all records. Without an automatic file, a list this
// database left where lists were kept before (the home directory, by the
// database's file name alone) is loaded from there.
void LoadAutomaticHitList(shell::AppState& app, engine::DatabaseState& db);

// For a database that closes: clears the stack and, when the option is on
// and the database writable, saves a non-empty list to the automatic file
// or removes the file for an empty one; then this database's list in the
// old place, if any, is removed.
void SaveAutomaticHitList(shell::AppState& app, engine::DatabaseState& db);

// Makes the list the list of all records, position 0.
void MakeListOfAllRecords(shell::AppState& app, engine::DatabaseState& db);

// Installs SaveAutomaticHitList as app.save_hit_list.
void InstallHitListHooks(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_AUTO_H_
