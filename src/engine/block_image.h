#ifndef LEXORA_ENGINE_BLOCK_IMAGE_H_
#define LEXORA_ENGINE_BLOCK_IMAGE_H_

#include <cstdint>

#include "platform/files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// The block image that a caller leaves in app.record_buffer to be written
// (record_file.h describes it).

// The image's size bound S; 0, with extended message 57 logged, when the
// image is not one that may be written.
uint32_t ImageSizeBound(shell::AppState& app);

// Writes the image at `offset` as a block of `length` >= S bytes (`bound`
// being S): word 0 and the length field are set, the bytes after S are
// zeroed, and the whole block goes out in one write. False when the buffer
// cannot hold the block or not all of it was written.
bool WriteBlockImage(shell::AppState& app, platform::File& file,
                     uint64_t offset, uint32_t bound, uint32_t length);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_BLOCK_IMAGE_H_
