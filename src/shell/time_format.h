#ifndef LEXORA_SHELL_TIME_FORMAT_H_
#define LEXORA_SHELL_TIME_FORMAT_H_

#include <string>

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

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_TIME_FORMAT_H_
