#ifndef LEXORA_PLATFORM_POSIX_SYSTEM_CLOCK_H_
#define LEXORA_PLATFORM_POSIX_SYSTEM_CLOCK_H_

#include <cstdint>
#include <ctime>

#include "platform/clock.h"

namespace lexora::platform {

// The machine's clock: local time in the process's time zone, and a tick
// count that never jumps when the wall clock is set.
class SystemClock : public Clock {
 public:
  LocalTime Now() override;
  uint32_t TickCount() override;
  int64_t UnixSeconds() override;

 private:
  bool known_ = false;
  std::time_t known_second_ = 0;
  LocalTime known_time_;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_POSIX_SYSTEM_CLOCK_H_
