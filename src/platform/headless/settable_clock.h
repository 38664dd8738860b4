#ifndef LEXORA_PLATFORM_HEADLESS_SETTABLE_CLOCK_H_
#define LEXORA_PLATFORM_HEADLESS_SETTABLE_CLOCK_H_

#include <cstdint>

#include "platform/clock.h"

namespace lexora::platform {

// A clock that moves only when told. Its local time zone is UTC, so the
// local time and UnixSeconds always agree; the weekday is computed from the
// date. The tick count starts at 0 and advances with the time.
class SettableClock : public Clock {
 public:
  SettableClock() = default;
  explicit SettableClock(const LocalTime& time) { SetLocalTime(time); }

  LocalTime Now() override;
  uint32_t TickCount() override { return tick_; }
  int64_t UnixSeconds() override;

  // The weekday of `time` is ignored. Out-of-range fields are not checked.
  void SetLocalTime(const LocalTime& time);
  void SetUnixSeconds(int64_t seconds) { unix_ms_ = seconds * 1000; }
  void set_tick_count(uint32_t tick) { tick_ = tick; }
  // Moves the time and the tick count forward together.
  void AdvanceMilliseconds(uint64_t ms);

 private:
  int64_t unix_ms_ = 0;
  uint32_t tick_ = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_SETTABLE_CLOCK_H_
