#ifndef LEXORA_ENGINE_RECORD_LIMIT_H_
#define LEXORA_ENGINE_RECORD_LIMIT_H_

#include <cstdint>

namespace lexora::engine {

// The most records a database holds; a record beyond it is refused with
// message 326.
inline constexpr int64_t kRecordLimit = 16300;

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_RECORD_LIMIT_H_
