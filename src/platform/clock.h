#ifndef LEXORA_PLATFORM_CLOCK_H_
#define LEXORA_PLATFORM_CLOCK_H_

#include <cstdint>

namespace lexora::platform {

// A local calendar time, as the system formats dates and times.
struct LocalTime {
  int year = 1970;   // four digits
  int month = 1;     // 1..12
  int day = 1;       // 1..31
  int hour = 0;      // 0..23
  int minute = 0;
  int second = 0;
  int weekday = 4;   // 0 Sunday .. 6 Saturday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
  // Milliseconds since some fixed start; wraps at 2^32 like any tick count.
  virtual uint32_t TickCount() = 0;
  // Seconds since 1970-01-01 UTC.
  virtual int64_t UnixSeconds() = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_CLOCK_H_
