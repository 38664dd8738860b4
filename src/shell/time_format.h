#ifndef LEXORA_SHELL_TIME_FORMAT_H_
#define LEXORA_SHELL_TIME_FORMAT_H_

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "shell/country.h"

namespace lexora::shell {

// Dates and times as the country settings write them: the time of day with
// the time separator, 12 or 24 hours and the AM/PM texts; the short and the
// long date by their pictures (d, dd, ddd, dddd, M, MM, MMM, MMMM, yy, yyyy).
std::string FormatTimeOfDay(const CountrySettings& country,
                            const platform::LocalTime& time);
std::string FormatShortDate(const CountrySettings& country,
                            const platform::LocalTime& time);
std::string FormatLongDate(const CountrySettings& country,
                           const platform::LocalTime& time);

// Writes a date through a picture such as "M/d/yy" or "dddd,MMMM dd,yyyy".
// The weekday comes from the date itself, so stored dates without one
// format the same as the clock's. Text in single quotes is copied as it
// stands ("''" inside quotes is one quote); a month outside 1..12 writes
// "???" or "?" for its abbreviation or name.
std::string FormatDatePicture(std::string_view picture, int year, int month,
                              int day);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_TIME_FORMAT_H_
