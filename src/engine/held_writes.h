#ifndef LEXORA_ENGINE_HELD_WRITES_H_
#define LEXORA_ENGINE_HELD_WRITES_H_

#include "platform/files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// Writes what an index file holds in memory (see KeepIndexFiles). A full
// disk is met as wherever a file grows: extended message `failure` is
// logged and message 329 asks Retry or Cancel, until Cancel, which leaves
// the writes held for a later flush. Any other failure logs `failure` and
// gives up. False when the writes are still held.
bool FlushHeldWrites(shell::AppState& app, platform::File& file,
                     unsigned failure);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_HELD_WRITES_H_
