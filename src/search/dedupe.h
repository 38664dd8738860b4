#ifndef LEXORA_SEARCH_DEDUPE_H_
#define LEXORA_SEARCH_DEDUPE_H_

#include <cstddef>

#include "search/dedupe_signature.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

struct DedupeOutcome {
  bool ran = false;  // false when refused or stopped while signing
  long groups = 0;   // as reported: 0 after a stop
  size_t deleted = 0;
};

// Whether Dedupe does nothing in db: shared mode, a database that cannot be
// changed, an empty hit list.
bool DedupeRefused(const shell::AppState& app, const engine::DatabaseState& db);

// Looks for duplicates among the records of db's hit list by `choice`:
// clears every mark, signs each record once (in source view, progress
// "Processing %ld of %ld" with Stop), marks the records of each group of
// equal signatures, and reports 464, or asks 462 and on Yes deletes every
// record of a group but its first, index entries and all (463 on No).
// Refused in shared mode, in a database that cannot be changed, on an
// empty hit list, and when the current record cannot be left.
DedupeOutcome DedupeHitList(shell::AppState& app, engine::DatabaseState& db,
                            const DedupeChoice& choice);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_DEDUPE_H_
