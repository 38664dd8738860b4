#ifndef LEXORA_SHELL_RUN_FLAGS_H_
#define LEXORA_SHELL_RUN_FLAGS_H_

#include <cstdint>

namespace lexora::shell {

// Bits of RunFlags, set from the command line's switch group.
inline constexpr uint16_t kRunShared = 0x0002;
inline constexpr uint16_t kRunQuickSplash = 0x0010;
inline constexpr uint16_t kRunLogFile = 0x0040;
inline constexpr uint16_t kRunLogWindow = 0x0080;

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_RUN_FLAGS_H_
