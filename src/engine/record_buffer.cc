/*
 * Grows the shared record buffer ahead of a block, refusing oversized requests before any memory
 * is asked for.
 */
#include "engine/record_buffer.h"

#include <new>

#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::engine {

bool RecordBuffer::ReserveForBlock(shell::AppState& app, size_t length) {
  if (length >= kLimit - kRoom) {
    shell::LogExtended(app, shell::kExtRecordBufferTooLarge);
    return false;
  }
  // From the initial 4096 bytes, a length of 3072 still fits and 3073 grows the buffer to 4097.
  size_t wanted = length + kRoom;
  if (bytes_.size() >= wanted) return true;
  try {
    bytes_.resize(wanted);
  } catch (const std::bad_alloc&) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgNotEnoughMemory);
    return false;
  }
  return true;
}

}  // namespace lexora::engine
