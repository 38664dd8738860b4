#ifndef LEXORA_RECORDS_KIN_LINKS_H_
#define LEXORA_RECORDS_KIN_LINKS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Which side of a link the record acted on stands: kChild makes the other
// records its children (adopting), kParent its parents (imprinting).
enum class KinSide { kChild, kParent };

// The record a link command started from: its number and name.
struct KinOrigin {
  uint32_t number = 0;
  std::string name;
};

// The names of the parents (or children) of every record of the hit list,
// without repeats, in order of first appearance. Leaves the current record
// first; false when it must stay.
bool CollectHitListKin(shell::AppState& app, engine::DatabaseState& db,
                       bool parents, std::vector<std::string>* names);

// Gives db's current record an invented child named in its children, then
// creates a record of `type` (a template file when it holds a ".") that
// carries that name and the parent's in its parents.
bool BegetChild(shell::AppState& app, engine::DatabaseState& db,
                std::string_view type);

// The record now current becomes a child (kChild) or parent (kParent) of
// the origin: it gets a name when nameless, the origin's name in its
// parents (children), and is stored; then its name goes into the origin's
// children (parents). The current record is shown again.
bool LinkCurrentRecord(shell::AppState& app, engine::DatabaseState& db,
                       const KinOrigin& origin, KinSide side);

// The same for every record of the hit list; a nameless one is given an
// invented name of its own when `unique_names`, else `common_name`.
bool LinkHitList(shell::AppState& app, engine::DatabaseState& db,
                 const KinOrigin& origin, KinSide side, bool unique_names,
                 std::string_view common_name);

// The kin of db's current record on one side that can be found: their
// record numbers and names. Message 444 (children) or 445 (parents) when
// none can be found.
bool FoundKin(shell::AppState& app, engine::DatabaseState& db, bool children,
              std::vector<uint32_t>* numbers, std::vector<std::string>* names);

// Breaks the links between db's current record and the kin records
// `numbers` (its children when `children`, else its parents): each loses
// the record's name and is stored, and the record loses their names and is
// marked modified. The record is shown again.
bool BreakLinks(shell::AppState& app, engine::DatabaseState& db, bool children,
                const std::vector<uint32_t>& numbers);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_KIN_LINKS_H_
