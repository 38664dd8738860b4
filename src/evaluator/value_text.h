#ifndef LEXORA_EVALUATOR_VALUE_TEXT_H_
#define LEXORA_EVALUATOR_VALUE_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/value_settings.h"

namespace lexora::evaluator {

// Every value of an evaluation is a text; operators and functions read
// numbers, dates and times from it in the country's conventions and write
// their results back as text.

// The longest text a value holds, as long as the longest field: a longer
// result is cut to it, which bounds what any expression can build.
inline constexpr size_t kMaxValueText = 64000;

// Numbers at or beyond this magnitude are no longer exact to the hundredth
// and write as nothing; counts and positions are held below it.
inline constexpr double kMaxMagnitude = 1e15;

// Whether sums add `text` rather than join it: after optional white space,
// an optional "(" or minus, an optional currency symbol and another
// optional "(" or minus, nothing but digits, the decimal separator and ")".
bool IsNumericText(const records::ValueSettings& settings,
                   std::string_view text);

// The number a text holds, read as the value parsing reads numbers: white
// space, the signs and currency symbol of IsNumericText ("(" or "-" makes
// it negative), digits with thousands separators passed over, the decimal
// separator and at most two digits. Text without digits reads as 0.
double ReadNumber(const records::ValueSettings& settings,
                  std::string_view text);

// A count or a position: as ReadNumber without thousands separators or a
// fraction, held within +-kMaxMagnitude.
int64_t ReadInteger(const records::ValueSettings& settings,
                    std::string_view text);

// A number as number values are written; nothing for a number beyond
// kMaxMagnitude or one that is not a number at all (an overflowed power,
// say).
std::string FormatNumber(const records::ValueSettings& settings, double value);
// The same as currency.
std::string FormatCurrency(const records::ValueSettings& settings,
                           double value);
// Plain decimal digits with a minus sign when negative: the results of
// comparisons, logic and the functions that count.
std::string FormatInteger(int64_t value);

// The day number of a date text, 0 when it is no valid date.
long ReadDayNumber(const records::ValueSettings& settings,
                   std::string_view text);
// The first and last day numbers that write as dates: 1 January 100 and
// 31 December 9999.
inline constexpr long kFirstDayNumber = 1757583;
inline constexpr long kLastDayNumber = 5373484;
// A day number in the short date format; nothing outside the range above.
std::string FormatDayNumber(const records::ValueSettings& settings, long day);

// The time word of a time text (hour, minute and second in its three low
// bytes).
uint32_t ReadTimeWord(const records::ValueSettings& settings,
                      std::string_view text);

// The order of two texts for the relational operators: as numbers when
// both are numeric; as values when both look like values of one kind
// (date, time, number or currency); otherwise as texts, case ignored.
int CompareValueTexts(const records::ValueSettings& settings,
                      std::string_view a, std::string_view b);

// Cuts a text to kMaxValueText.
void CutToValueLimit(std::string* text);
// Appends as much of `more` as the limit leaves room for, so that joining
// to a text at the limit costs nothing.
void AppendWithinLimit(std::string* text, std::string_view more);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_VALUE_TEXT_H_
