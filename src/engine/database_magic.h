#ifndef LEXORA_ENGINE_DATABASE_MAGIC_H_
#define LEXORA_ENGINE_DATABASE_MAGIC_H_

#include <cstdint>
#include <span>

namespace lexora::engine {

// What the first bytes of a file say it is.
enum class DatabaseKind {
  kNative,     // "qLex" and a 0 byte
  kDos,        // the DOS edition's marks
  kMacintosh,  // "QLXD"
  kUnknown,    // anything else, or fewer than 64 bytes
};

DatabaseKind DatabaseKindOf(std::span<const uint8_t> first_bytes);

// The message that refuses a file of `kind` (345, 346 or 347); 0 for a
// database of this program.
unsigned RefusalMessage(DatabaseKind kind);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_DATABASE_MAGIC_H_
