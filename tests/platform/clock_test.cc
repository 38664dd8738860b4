/*
 * Checks a clock whose time is set by hand and one that reads the system. The settable clock
 * starts from fixed times, so its results are compared exactly, in both directions between seconds
 * and calendar fields. The system clock can only be held to loose bounds, or compared with a
 * second instance asked within the same second.
 */
#include <cstdint>

#include "gtest/gtest.h"
#include "platform/headless/settable_clock.h"
#include "platform/posix/system_clock.h"

namespace lexora::platform {
namespace {

TEST(SettableClockTest, LocalTimeAndUnixSecondsAgree) {
  struct Case {
    int64_t seconds;
    LocalTime time;
  };
  // Weekdays count from Sunday as 0, so second 0, a Thursday, has 4. The second before it, -1,
  // must borrow back into 1969 instead of rounding toward zero.
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 4}},
      {-1, {1969, 12, 31, 23, 59, 59, 3}},
      {951782400, {2000, 2, 29, 0, 0, 0, 2}},
      {951868800, {2000, 3, 1, 0, 0, 0, 3}},
      {725846399, {1992, 12, 31, 23, 59, 59, 4}},
      {4107542400, {2100, 3, 1, 0, 0, 0, 1}},  // 2100 is no leap year
      {1798761599, {2026, 12, 31, 23, 59, 59, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    SettableClock clock;
    clock.SetUnixSeconds(c.seconds);
    LocalTime now = clock.Now();
    EXPECT_EQ(now.year, c.time.year);
    EXPECT_EQ(now.month, c.time.month);
    EXPECT_EQ(now.day, c.time.day);
    EXPECT_EQ(now.hour, c.time.hour);
    EXPECT_EQ(now.minute, c.time.minute);
    EXPECT_EQ(now.second, c.time.second);
    EXPECT_EQ(now.weekday, c.time.weekday);

    SettableClock set;
    LocalTime without_weekday = c.time;
    // No case falls on a Sunday, so 0 is the wrong weekday for each of them: the seconds must come
    // from the date and time alone.
    without_weekday.weekday = 0;
    set.SetLocalTime(without_weekday);
    EXPECT_EQ(set.UnixSeconds(), c.seconds);
  }
}

TEST(SettableClockTest, AdvancingMovesTimeAndTicksTogether) {
  SettableClock clock(LocalTime{1992, 12, 31, 23, 59, 59, 0});
  EXPECT_EQ(clock.TickCount(), 0u);
  // These 999 ms leave the second unfinished and must be remembered, so that the single
  // millisecond after them completes it and rolls the year over.
  clock.AdvanceMilliseconds(999);
  EXPECT_EQ(clock.Now().year, 1992);
  EXPECT_EQ(clock.TickCount(), 999u);
  clock.AdvanceMilliseconds(1);
  LocalTime now = clock.Now();
  EXPECT_EQ(now.year, 1993);
  EXPECT_EQ(now.month, 1);
  EXPECT_EQ(now.day, 1);
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.weekday, 5);
  EXPECT_EQ(clock.TickCount(), 1000u);
}

TEST(SettableClockTest, TickCountWraps) {
  SettableClock clock;
  // UINT32_MAX - 9 is 10 short of 2^32, so 20 ms carry the count past zero to 10. Setting the
  // count leaves the time alone, and 20 ms complete no second.
  clock.set_tick_count(UINT32_MAX - 9);
  clock.AdvanceMilliseconds(20);
  EXPECT_EQ(clock.TickCount(), 10u);
  EXPECT_EQ(clock.UnixSeconds(), 0);
}

TEST(SystemClockTest, GivesAPlausibleNow) {
  SystemClock clock;
  LocalTime now = clock.Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
  EXPECT_LE(now.second, 59);
  EXPECT_LE(now.weekday, 6);
  EXPECT_GT(clock.UnixSeconds(), 1700000000);
  uint32_t first = clock.TickCount();
  uint32_t second = clock.TickCount();
  // Monotonic: the difference, taken as a tick count wraps, is small.
  EXPECT_LT(static_cast<uint32_t>(second - first), 60000u);
}

// Now is kept for the second it was asked in: a clock asked again gives
// what one asked for the first time gives.
TEST(SystemClockTest, AskedAgainGivesWhatAFreshClockGives) {
  SystemClock asked;
  asked.Now();
  for (int attempt = 0; attempt < 5; ++attempt) {
    // Read before both calls, so that finding it unchanged afterwards shows both fell within one
    // second.
    const int64_t before = asked.UnixSeconds();
    const LocalTime again = asked.Now();
    const LocalTime fresh = SystemClock().Now();
    // A second that ended between the two calls proves nothing.
    if (asked.UnixSeconds() != before) continue;
    EXPECT_EQ(again.year, fresh.year);
    EXPECT_EQ(again.month, fresh.month);
    EXPECT_EQ(again.day, fresh.day);
    EXPECT_EQ(again.hour, fresh.hour);
    EXPECT_EQ(again.minute, fresh.minute);
    EXPECT_EQ(again.second, fresh.second);
    EXPECT_EQ(again.weekday, fresh.weekday);
    return;
  }
  ADD_FAILURE() << "the second changed on every attempt";
}

}  // namespace
}  // namespace lexora::platform
