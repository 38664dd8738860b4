#include "platform/posix/system_clock.h"

#include <time.h>

namespace lexora::platform {

LocalTime SystemClock::Now() {
  time_t now = ::time(nullptr);
  // Breaking the time down is the costly part, and callers ask many times a
  // second (every record an import stores): within one second it is the
  // same answer.
  if (known_ && now == known_second_) return known_time_;
  struct tm tm = {};
  LocalTime local;
  if (::localtime_r(&now, &tm) == nullptr) return local;
  local.year = tm.tm_year + 1900;
  local.month = tm.tm_mon + 1;
  local.day = tm.tm_mday;
  local.hour = tm.tm_hour;
  local.minute = tm.tm_min;
  // A leap second is shown as the last ordinary one.
  local.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
  local.weekday = tm.tm_wday;
  known_ = true;
  known_second_ = now;
  known_time_ = local;
  return local;
}

uint32_t SystemClock::TickCount() {
  struct timespec ts = {};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u +
                static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  // Keeps the low 32 bits, wrapping after about 49.7 days; unsigned differences stay right across
  // one wrap.
  return static_cast<uint32_t>(ms);
}

int64_t SystemClock::UnixSeconds() {
  return static_cast<int64_t>(::time(nullptr));
}

}  // namespace lexora::platform
