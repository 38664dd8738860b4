/*
 * Handles the evaluator's date and time functions. Arguments arrive through Call as day numbers,
 * integers or packed time words, and each handler returns its result as text. Day number 0 stands
 * for no valid date; the handlers that need a date then return an empty text, except
 * DaysBetweenFunction and JulianFunction, which return a number. No handler here sets call.error,
 * so a bad date never stops the evaluation around it.
 */
#include <optional>

#include "evaluator/function_handlers.h"
#include "evaluator/value_text.h"
#include "platform/clock.h"
#include "records/value_format.h"
#include "shell/app_state.h"
#include "shell/day_number.h"
#include "shell/time_format.h"

namespace lexora::evaluator {
namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;

std::optional<shell::Date> DateArgument(const Call& call, size_t i) {
  long day = call.Day(i);
  if (day == 0) return std::nullopt;
  return shell::DateFromDayNumber(day);
}

// A date argument written by a picture; nothing for no valid date.
std::string DatePicture(const Call& call, std::string_view picture) {
  std::optional<shell::Date> date = DateArgument(call, 0);
  if (!date) return {};
  return shell::FormatDatePicture(picture, date->year, date->month, date->day);
}

// Without a clock there is no current time, and DateFunction and TimeFunction return an empty
// text.
std::optional<platform::LocalTime> Now(const Call& call) {
  platform::Clock* clock = call.context.app.platform.clock;
  if (clock == nullptr) return std::nullopt;
  return clock->Now();
}

}  // namespace

std::string AddDaysFunction(Call& call) {
  long day = call.Day(0);
  if (day == 0) return {};
  int64_t later = day + call.Integer(1);
  // The range is tested on the 64-bit sum, before the cast to long, which has only 32 bits on some
  // platforms.
  if (later < kFirstDayNumber || later > kLastDayNumber) return {};
  return FormatDayNumber(call.context.values, static_cast<long>(later));
}

std::string AgeFunction(Call& call) {
  std::optional<shell::Date> from = DateArgument(call, 0);
  std::optional<shell::Date> to = DateArgument(call, 1);
  if (!from || !to) return {};
  int years = to->year - from->year;
  // The difference in years counts one too many until the anniversary is reached: from 15 June
  // 2000 to 14 June 2020 is 20 - 1 = 19, and a day later 20.
  if (to->month < from->month ||
      (to->month == from->month && to->day < from->day)) {
    --years;
  }
  return FormatInteger(years);
}

std::string DateFunction(Call& call) {
  std::optional<platform::LocalTime> now = Now(call);
  return now ? shell::FormatShortDate(call.context.app.country, *now)
             : std::string();
}

std::string DateFormatFunction(Call& call) {
  return call.context.app.country.s_short_date;
}

std::string DayFunction(Call& call) {
  std::optional<shell::Date> date = DateArgument(call, 0);
  return date ? FormatInteger(date->day) : std::string();
}

std::string DayNameFunction(Call& call) { return DatePicture(call, "dddd"); }

std::string DayOfWeekFunction(Call& call) {
  long day = call.Day(0);
  if (day == 0) return {};
  // Gives 1 to 7 for positive day numbers: 2451545 becomes 2451546 % 7 + 1 = 7, and the next day
  // starts again at 1.
  return FormatInteger((day + 1) % 7 + 1);
}

std::string DaysBetweenFunction(Call& call) {
  long from = call.Day(0);
  long to = call.Day(1);
  // A missing date gives 0, the same answer as two equal dates. Otherwise the result is negative
  // when the second date is the earlier one.
  if (from == 0 || to == 0) return FormatInteger(0);
  return FormatInteger(to - from);
}

std::string HourFunction(Call& call) {
  // A time word holds the hour in bits 16 to 23, the minute in bits 8 to 15 and the second in bits
  // 0 to 7, so 0x0D2D1E is 13:45:30. The shift binds tighter than the mask.
  return FormatInteger(call.TimeWord(0) >> 16 & 0xFF);
}

std::string MinuteFunction(Call& call) {
  return FormatInteger(call.TimeWord(0) >> 8 & 0xFF);
}

std::string SecondFunction(Call& call) {
  return FormatInteger(call.TimeWord(0) & 0xFF);
}

std::string JulianFunction(Call& call) { return FormatInteger(call.Day(0)); }

std::string MonthFunction(Call& call) {
  std::optional<shell::Date> date = DateArgument(call, 0);
  return date ? FormatInteger(date->month) : std::string();
}

std::string MonthNameFunction(Call& call) { return DatePicture(call, "MMMM"); }

std::string YearFunction(Call& call) {
  std::optional<shell::Date> date = DateArgument(call, 0);
  return date ? FormatInteger(date->year) : std::string();
}

std::string TimeFunction(Call& call) {
  std::optional<platform::LocalTime> now = Now(call);
  return now ? shell::FormatTimeOfDay(call.context.app.country, *now)
             : std::string();
}

std::string TimeFormatFunction(Call& call) {
  const shell::CountrySettings& country = call.context.app.country;
  std::string picture = country.i_tlzero == 1 ? "hh" : "h";
  picture += country.s_time + "mm" + country.s_time + "ss";
  return picture;
}

std::string ToDateFunction(Call& call) {
  int64_t day = call.Integer(0);
  // Checked before the cast, so that a number too large for long is refused rather than cut down
  // to some other day.
  if (day < kFirstDayNumber || day > kLastDayNumber) return {};
  return FormatDayNumber(call.context.values, static_cast<long>(day));
}

std::string ToTimeFunction(Call& call) {
  // A time of day: seconds beyond a day (or before it) come round again,
  // where an hour of 24 or more would write as no time at all.
  int64_t seconds = call.Integer(0) % kSecondsPerDay;
  // The remainder keeps the sign of its dividend: -60 stays -60 and becomes 86340, which is
  // 23:59:00.
  if (seconds < 0) seconds += kSecondsPerDay;
  uint32_t word = static_cast<uint32_t>(seconds / 3600) << 16 |
                  static_cast<uint32_t>(seconds % 3600 / 60) << 8 |
                  static_cast<uint32_t>(seconds % 60);
  return records::FormatTimeWord(call.context.values, word);
}

}  // namespace lexora::evaluator
