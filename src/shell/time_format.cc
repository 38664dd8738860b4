/*
 * Turns calendar fields into text according to the country settings. The short and long date
 * functions only choose a picture; FormatDatePicture walks it, copying literal text and replacing
 * each run of d, M or y by a form that depends on the run's length. The time of day has no picture
 * and is put together from separate settings.
 */
#include "shell/time_format.h"

#include <cstdio>

#include "shell/day_number.h"

namespace lexora::shell {
namespace {

constexpr const char* kDayAbbreviations[] = {"Sun", "Mon", "Tue", "Wed",
                                             "Thu", "Fri", "Sat"};
constexpr const char* kDayNames[] = {"Sunday",    "Monday",   "Tuesday",
                                     "Wednesday", "Thursday", "Friday",
                                     "Saturday"};
// July's abbreviation is "Jly", not "Jul", on purpose: it is the text that
// dates in stored and exported files carry.
constexpr const char* kMonthAbbreviations[] = {
    "???", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
    "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kMonthNames[] = {
    "?",    "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// The + 1 shifts the day number so that remainder 0 falls on Sunday, the first entry of both day
// tables. In C++ the remainder takes the sign of the dividend, so for negative day numbers a
// result of -3 is moved to 4 to stay a valid index.
int Weekday(int year, int month, int day) {
  long w = (DayNumber(day, month, year) + 1) % 7;
  return static_cast<int>(w < 0 ? w + 7 : w);
}

void AppendNumber(std::string* out, const char* format, int value) {
  // The longest int, "-2147483648", takes 11 characters and a terminator, so 16 bytes hold any
  // value under the formats used here.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value);
  out->append(buffer);
}

// A month that no date can hold reads as month 0, the unknown month.
int MonthIndex(int month) { return (month >= 1 && month <= 12) ? month : 0; }

}  // namespace

std::string FormatDatePicture(std::string_view picture, int year, int month,
                              int day) {
  std::string out;
  size_t i = 0;
  while (i < picture.size()) {
    char c = picture[i];
    // Copies up to the closing quote, or to the end of the picture when there is none; 'o''clock'
    // writes o'clock.
    if (c == '\'') {
      ++i;
      while (i < picture.size()) {
        if (picture[i] == '\'') {
          if (i + 1 < picture.size() && picture[i + 1] == '\'') {
            out += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out += picture[i++];
      }
      continue;
    }
    // Both cases of m mean the month, even mixed within one run: "Mm" reads as "MM". Upper-case D
    // and Y are literal text.
    bool is_month = c == 'M' || c == 'm';
    if (c != 'd' && c != 'y' && !is_month) {
      out += c;
      ++i;
      continue;
    }
    size_t run = 0;
    while (i < picture.size() &&
           (is_month ? (picture[i] == 'M' || picture[i] == 'm')
                     : picture[i] == c)) {
      ++run;
      ++i;
    }
    // The run is already consumed here, so a length without a form, such as "ddddd" or "yyy",
    // writes nothing.
    if (c == 'd') {
      if (run == 1) AppendNumber(&out, "%d", day);
      if (run == 2) AppendNumber(&out, "%02d", day);
      if (run == 3) out += kDayAbbreviations[Weekday(year, month, day)];
      if (run == 4) out += kDayNames[Weekday(year, month, day)];
    } else if (is_month) {
      if (run == 1) AppendNumber(&out, "%d", month);
      if (run == 2) AppendNumber(&out, "%02d", month);
      if (run == 3) out += kMonthAbbreviations[MonthIndex(month)];
      if (run == 4) out += kMonthNames[MonthIndex(month)];
    } else {
      int two_digits = year % 100;
      if (two_digits < 0) two_digits = -two_digits;
      if (run == 2) AppendNumber(&out, "%02d", two_digits);
      // Pads with spaces, not zeros: year 987 becomes " 987".
      if (run == 4) AppendNumber(&out, "%4d", year);
    }
  }
  return out;
}

std::string FormatTimeOfDay(const CountrySettings& country,
                            const platform::LocalTime& time) {
  bool twelve_hour = country.i_time == 0;
  int hour = time.hour;
  // Noon becomes 0 here and is put back to 12 by the next step; 13 becomes 1.
  if (twelve_hour && hour >= 12 && hour <= 23) hour -= 12;
  // On a 12-hour clock the hour after midnight and the hour after noon are
  // both 12, never 0.
  if (twelve_hour && hour == 0) hour = 12;
  std::string out;
  AppendNumber(&out, country.i_tlzero == 1 ? "%02d" : "%d", hour);
  out += country.s_time;
  AppendNumber(&out, "%02d", time.minute);
  // Seconds appear only when they are not zero: with ":" as separator, 9:05:00 is written "9:05".
  if (time.second != 0) {
    out += country.s_time;
    AppendNumber(&out, "%02d", time.second);
  }
  // Tests the original hour, because the reduced one has lost the half of the day: 13 is 1 by now.
  if (twelve_hour) out += time.hour < 12 ? country.s1159 : country.s2359;
  return out;
}

std::string FormatShortDate(const CountrySettings& country,
                            const platform::LocalTime& time) {
  return FormatDatePicture(country.s_short_date, time.year, time.month,
                           time.day);
}

std::string FormatLongDate(const CountrySettings& country,
                           const platform::LocalTime& time) {
  return FormatDatePicture(country.s_long_date, time.year, time.month,
                           time.day);
}

}  // namespace lexora::shell
