#ifndef LEXORA_RECORDS_NEXT_HIT_H_
#define LEXORA_RECORDS_NEXT_HIT_H_

#include <cstddef>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// Selects the first word that the current search hit, starting at or
// after `offset` in field `field` or anywhere in a later field, and gives
// its field the focus. A word is a run of word characters, folded and cut
// as the index cuts it; a typed field is hit as a whole by its value.
// False, changing nothing, when no such word follows.
bool MoveToNextHit(shell::AppState& app, engine::DatabaseState& db, int field,
                   size_t offset);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_NEXT_HIT_H_
