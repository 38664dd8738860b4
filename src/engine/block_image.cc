/*
 * Checks the block image in the shared record buffer, then pads and writes it, with the size from
 * ImageSizeBound passed on as the bound.
 */
#include "engine/block_image.h"

#include <algorithm>

#include "engine/record_block.h"
#include "platform/byte_order.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {

uint32_t ImageSizeBound(shell::AppState& app) {
  RecordBuffer& buffer = app.record_buffer;
  BlockHeader header = DecodeBlockHeader(buffer.data());
  // The check below assumes offset 0, so whatever the caller left here must not count; only the
  // decoded copy changes.
  header.offset_check = 0;
  if (header.deleted() || !IsValidBlockHeader(header, 0) ||
      header.length() > buffer.size()) {
    shell::LogExtended(app, shell::kExtInvalidBlockHeader);
    return 0;
  }
  return header.length();
}

bool WriteBlockImage(shell::AppState& app, platform::File& file,
                     uint64_t offset, uint32_t bound, uint32_t length) {
  RecordBuffer& buffer = app.record_buffer;
  if (length < bound || !buffer.ReserveForBlock(app, length)) return false;
  uint8_t* image = buffer.data();
  std::fill(image + bound, image + length, uint8_t{0});
  // Only the low 16 bits are kept: offset 0x12345 stores 0x2345.
  platform::Put16Le(image, static_cast<uint16_t>(offset & 0xFFFF));
  platform::Put32Le(image + 2, length & kBlockLengthMask);
  return file.WriteAt(offset, buffer.bytes().first(length));
}

}  // namespace lexora::engine
