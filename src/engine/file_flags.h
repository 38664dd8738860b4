#ifndef LEXORA_ENGINE_FILE_FLAGS_H_
#define LEXORA_ENGINE_FILE_FLAGS_H_

#include <cstdint>

namespace lexora::engine {

// Bits of the FileFlags setting, which the File Options dialog edits.
inline constexpr uint32_t kFileFlagScanDeletedSpace = 0x1;
inline constexpr uint32_t kFileFlagLocalDefinitions = 0x2;
inline constexpr uint32_t kFileFlagLocalButtonBar = 0x4;
// No warning about a database that was not closed properly; only the
// settings file sets it, and the dialog's OK clears it.
inline constexpr uint32_t kFileFlagNoCloseWarning = 0x8;

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_FILE_FLAGS_H_
