#ifndef LEXORA_RECORDS_DATE_KEYWORDS_H_
#define LEXORA_RECORDS_DATE_KEYWORDS_H_

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "records/value_settings.h"

namespace lexora::records {

enum class DateKeyword { kNone, kNow, kToday, kYesterday, kTomorrow };

// Which keyword `text` is, case-blind and only as the whole text.
DateKeyword FindDateKeyword(std::string_view text);

// Replaces a field text that is a keyword by the time or the date it stands
// for at `now`, written as the country settings write it. False, with the
// text unchanged, when it is no keyword.
bool ExpandDateKeyword(const ValueSettings& settings,
                       const platform::LocalTime& now, std::string* text);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DATE_KEYWORDS_H_
