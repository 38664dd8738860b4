/*
 * Reads one block into the shared record buffer in two reads, because the length of the body is
 * known only from the header. The buffer is grown between them if needed, and a failure after the
 * header read leaves the new header over the old contents.
 */
#include "engine/read_record_block.h"

#include <span>

#include "engine/record_block.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {

bool ReadRecordBlock(shell::AppState& app, platform::File& file, int64_t offset,
                     bool foreign) {
  if (offset <= 0) {
    shell::LogExtended(app, shell::kExtReadAtOffsetZero);
    return false;
  }
  RecordBuffer& buffer = app.record_buffer;
  const uint64_t at = static_cast<uint64_t>(offset);
  if (file.ReadAt(at, buffer.bytes().first(kBlockHeaderSize)) !=
      static_cast<int64_t>(kBlockHeaderSize)) {
    shell::LogExtended(app, shell::kExtShortBlockHeaderRead);
    return false;
  }
  BlockHeader header = DecodeBlockHeader(buffer.data(), foreign);
  if (!IsValidBlockHeader(header, at)) {
    shell::LogExtended(app, shell::kExtInvalidBlockHeader);
    return false;
  }
  if (foreign) EncodeBlockHeader(header, buffer.data());

  const size_t length = header.length();
  if (!buffer.ReserveForBlock(app, length)) return false;
  // Taken only after the reserve, since growing may move the storage; the valid header guarantees
  // at least one body byte.
  std::span<uint8_t> body =
      buffer.bytes().subspan(kBlockHeaderSize, length - kBlockHeaderSize);
  if (file.ReadAt(at + kBlockHeaderSize, body) !=
      static_cast<int64_t>(body.size())) {
    shell::LogExtended(app, shell::kExtShortBlockRead);
    return false;
  }
  return true;
}

}  // namespace lexora::engine
