#ifndef LEXORA_SEARCH_LIST_INDEX_H_
#define LEXORA_SEARCH_LIST_INDEX_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::engine {
struct DatabaseState;
struct TermKey;
}  // namespace lexora::engine
namespace lexora::records {
struct Definitions;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// One line of the index listing: the entry's number of records, the name
// of its field (the type name for an entry of no field or of a field no
// longer defined) and its value as read, ended by CR LF.
std::string IndexListingLine(shell::AppState& app,
                             const records::Definitions& defs, int kind,
                             const engine::TermKey& entry, long records);

// ListIndex: writes every index of the active database, entry by entry, to
// the file named by the argument (or chosen in the List Index To File
// dialog), then reports how many lines went there (420). An existing file
// is overwritten or appended to as answered (335). A file that cannot be
// opened shows 300, one that cannot be written 357, and nothing is
// reported as listed then.
void ListIndexCommand(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_LIST_INDEX_H_
