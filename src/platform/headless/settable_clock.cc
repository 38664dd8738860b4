/*
 * Keeps the time as one count of milliseconds since 1970-01-01 UTC and converts it to and from
 * calendar fields through day numbers. Setting the time leaves the tick count alone; only
 * AdvanceMilliseconds moves both.
 */
#include "platform/headless/settable_clock.h"

namespace lexora::platform {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// algorithm, valid far beyond any date the system shows).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years run from March, so the leap day falls last and January and February belong to the year
  // before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of that year, counted from 0: March 1 gives 0 and April 1 gives 155 / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int* year, int* month, int* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  *year = static_cast<int>(yoe + era * 400 + (m <= 2));
  *month = static_cast<int>(m);
  *day = static_cast<int>(d);
}

// Rounds down where plain division rounds towards zero. One second before 1970 gives day -1, not
// 0, leaving 86399 seconds in the day, or 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

LocalTime SettableClock::Now() {
  int64_t seconds = UnixSeconds();
  int64_t days = FloorDiv(seconds, kSecondsPerDay);
  int64_t in_day = seconds - days * kSecondsPerDay;
  LocalTime time;
  CivilFromDays(days, &time.year, &time.month, &time.day);
  time.hour = static_cast<int>(in_day / 3600);
  time.minute = static_cast<int>(in_day / 60 % 60);
  time.second = static_cast<int>(in_day % 60);
  // 1970-01-01 was a Thursday.
  int64_t weekday = (days + 4) % 7;
  // The remainder takes the sign of its dividend: day -5 gives -1, which becomes 6, a Saturday.
  time.weekday = static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
  return time;
}

int64_t SettableClock::UnixSeconds() { return FloorDiv(unix_ms_, 1000); }

void SettableClock::SetLocalTime(const LocalTime& time) {
  int64_t days = DaysFromCivil(time.year, time.month, time.day);
  int64_t seconds =
      days * kSecondsPerDay + time.hour * 3600 + time.minute * 60 + time.second;
  unix_ms_ = seconds * 1000;
}

void SettableClock::AdvanceMilliseconds(uint64_t ms) {
  unix_ms_ += static_cast<int64_t>(ms);
  // Wraps past 32 bits, after about 49.7 days, while the time goes on.
  tick_ += static_cast<uint32_t>(ms);
}

}  // namespace lexora::platform
