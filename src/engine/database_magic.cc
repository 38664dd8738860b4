/*
 * Classifies a file by its leading bytes and maps each kind to the message that refuses it.
 */
#include "engine/database_magic.h"

#include <cstring>

#include "engine/tex_header.h"
#include "shell/message_numbers.h"

namespace lexora::engine {

DatabaseKind DatabaseKindOf(std::span<const uint8_t> first_bytes) {
  if (first_bytes.size() < kTexHeaderSize) return DatabaseKind::kUnknown;
  const uint8_t* b = first_bytes.data();
  // The size check above keeps these reads in bounds.
  if (b[0] == 'q' && b[12] == 0x66 && b[13] == 0x10) return DatabaseKind::kDos;
  // Five bytes are compared, so the literal's closing zero must match too: "qLexa" is not native.
  if (std::memcmp(b, "qLex", 5) == 0) return DatabaseKind::kNative;
  if (std::memcmp(b, "QLXD", 4) == 0) return DatabaseKind::kMacintosh;
  return DatabaseKind::kUnknown;
}

unsigned RefusalMessage(DatabaseKind kind) {
  switch (kind) {
    case DatabaseKind::kNative:
      return 0;
    case DatabaseKind::kDos:
      return shell::kMsgDosDatabase;
    case DatabaseKind::kMacintosh:
      return shell::kMsgMacDatabase;
    case DatabaseKind::kUnknown:
      break;
  }
  return shell::kMsgNotADatabase;
}

}  // namespace lexora::engine
