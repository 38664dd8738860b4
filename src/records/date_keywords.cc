/*
 * Turns a text that is wholly one of four brace-enclosed keywords into a time or a date. The text
 * is classified first and overwritten in place only on a match. The caller passes in the clock
 * reading, so the result depends on that reading and the country settings alone.
 */
#include "records/date_keywords.h"

#include "shell/day_number.h"
#include "shell/text.h"
#include "shell/time_format.h"

namespace lexora::records {

using shell::Date;
using shell::DateFromDayNumber;
using shell::DayNumber;

DateKeyword FindDateKeyword(std::string_view text) {
  if (shell::EqualsNoCase(text, "{Now}")) return DateKeyword::kNow;
  if (shell::EqualsNoCase(text, "{Today}")) return DateKeyword::kToday;
  if (shell::EqualsNoCase(text, "{Yesterday}")) return DateKeyword::kYesterday;
  if (shell::EqualsNoCase(text, "{Tomorrow}")) return DateKeyword::kTomorrow;
  return DateKeyword::kNone;
}

bool ExpandDateKeyword(const ValueSettings& settings,
                       const platform::LocalTime& now, std::string* text) {
  DateKeyword keyword = FindDateKeyword(*text);
  if (keyword == DateKeyword::kNone) return false;
  if (keyword == DateKeyword::kNow) {
    *text = shell::FormatTimeOfDay(settings.country, now);
    return true;
  }
  Date date{now.year, now.month, now.day};
  if (keyword != DateKeyword::kToday) {
    // Stepping a running day number instead of `date.day` carries over month and year ends: 31
    // December plus one gives 1 January of the next year. DayNumber takes day, month, year, the
    // reverse of the order in Date.
    long day = DayNumber(now.day, now.month, now.year);
    date = DateFromDayNumber(keyword == DateKeyword::kYesterday ? day - 1
                                                                : day + 1);
  }
  *text = shell::FormatDatePicture(settings.country.s_short_date, date.year,
                                   date.month, date.day);
  return true;
}

}  // namespace lexora::records
