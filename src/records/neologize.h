#ifndef LEXORA_RECORDS_NEOLOGIZE_H_
#define LEXORA_RECORDS_NEOLOGIZE_H_

#include <cstdint>
#include <string>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Invented record names: pronounceable runs of letters and underscores
// made from a seed that each name advances, and the time.

// Advances *seed as one name does: a seed of 0 starts from `tick`, the
// millisecond tick count, whose low byte also goes into the new seed's top
// byte.
void AdvanceNameSeed(uint32_t* seed, uint32_t tick);

// The name made from an advanced seed and the time in seconds since 1970:
// at most 31 characters, normalised.
std::string InventName(uint32_t seed, int64_t unix_seconds);

// An invented name for a record of db: advances the header's Random with
// the clock's tick count and uses the clock's time.
std::string Neologize(shell::AppState& app, engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_NEOLOGIZE_H_
