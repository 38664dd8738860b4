#ifndef LEXORA_ENGINE_READ_RECORD_BLOCK_H_
#define LEXORA_ENGINE_READ_RECORD_BLOCK_H_

#include <cstdint>

#include "platform/files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// Reads the whole block at `offset` into app.record_buffer: its 8-byte
// header first, in native byte order even for a `foreign` (Macintosh) block,
// then length - 8 body bytes, the body as stored. Offset 0 is refused
// (extended message 106), an invalid header too (57), a short read fails
// (59 for the header, 58 for the body).
bool ReadRecordBlock(shell::AppState& app, platform::File& file, int64_t offset,
                     bool foreign);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_READ_RECORD_BLOCK_H_
