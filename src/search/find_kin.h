#ifndef LEXORA_SEARCH_FIND_KIN_H_
#define LEXORA_SEARCH_FIND_KIN_H_

#include <string>
#include <vector>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::search {

// The kin of records as a hit list of their own, on top of the stack.

// Whether the hit list stack can take one more list.
bool StackHasRoom(shell::AppState& app, const engine::DatabaseState& db);

// Makes db's hit list the records with the names and shows it: leaves the
// current record (false when it must stay), pushes the hit list on the
// stack and puts the kin in a new list. Refused, changing nothing, when the
// stack is full.
bool FindKin(shell::AppState& app, engine::DatabaseState& db,
             const std::vector<std::string>& names);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_FIND_KIN_H_
