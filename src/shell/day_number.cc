/*
 * Converts between calendar dates and day numbers in integer arithmetic, changing calendars at the
 * same day in both directions.
 */
#include "shell/day_number.h"

namespace lexora::shell {
namespace {

constexpr long kFirstGregorianDay = 2299161;  // 15 October 1582

}  // namespace

long DayNumber(int day, int month, int year) {
  // Counts years from March, so that a leap day comes last: a is 1 for January and February, and m
  // runs from 0 for March to 11 for February.
  long a = (14 - month) / 12;
  long y = year + 4800L - a;
  long m = month + 12 * a - 3;
  long base = day + (153 * m + 2) / 5 + 365 * y + y / 4;
  bool gregorian = year > 1582 || (year == 1582 && month > 10) ||
                   (year == 1582 && month == 10 && day >= 15);
  // The day numbers run on across the change: 4 October 1582 gives 2299160 and 15 October gives
  // 2299161.
  if (gregorian) return base - y / 100 + y / 400 - 32045;
  return base - 32083;
}

Date DateFromDayNumber(long j) {
  if (j < 0) j = 0;
  long f = j + 1401;
  // Makes up for the days the Gregorian calendar leaves out; at 2299161 this adds 10.
  if (j >= kFirstGregorianDay) f += (((4 * j + 274277) / 146097) * 3) / 4 - 38;
  long e = 4 * f + 3;
  long g = (e % 1461) / 4;
  long h = 5 * g + 2;
  Date date;
  date.day = static_cast<int>((h % 153) / 5 + 1);
  date.month = static_cast<int>((h / 153 + 2) % 12 + 1);
  date.year = static_cast<int>(e / 1461 - 4716 + (12 + 2 - date.month) / 12);
  return date;
}

int DaysInMonth(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30,
                                  31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
    return 29;
  return kDays[month - 1];
}

}  // namespace lexora::shell
