#ifndef LEXORA_TESTS_ENGINE_TEXT_BODY_H_
#define LEXORA_TESTS_ENGINE_TEXT_BODY_H_

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/byte_order.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::engine {

// Leaves a record body in the record buffer as the record structure builds
// it: one text field holding `text`, then an empty trailer, and `pad` spare
// bytes. False when the buffer cannot hold it.
inline bool PrepareTextBody(shell::AppState& app, const std::string& text,
                            uint32_t pad = 0) {
  uint32_t size = 8 + 6 + static_cast<uint32_t>(text.size()) + 6 + pad;
  if (!app.record_buffer.ReserveForBlock(app, size)) return false;
  uint8_t* image = app.record_buffer.data();
  std::memset(image, 0, size);
  platform::Put32Le(image + 2, size);
  platform::Put16Le(image + 6, 2);
  platform::Put16Le(image + 8, 0x1234);
  platform::Put16Le(image + 10, records::kTypeText);
  platform::Put16Le(image + 12, static_cast<uint16_t>(text.size()));
  std::memcpy(image + 14, text.data(), text.size());
  return true;
}

// Where the field's text starts in a block.
inline constexpr size_t kTextBodyStart = 14;

}  // namespace lexora::engine

#endif  // LEXORA_TESTS_ENGINE_TEXT_BODY_H_
