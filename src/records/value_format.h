#ifndef LEXORA_RECORDS_VALUE_FORMAT_H_
#define LEXORA_RECORDS_VALUE_FORMAT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "records/value_key.h"
#include "records/value_settings.h"

namespace lexora::records {

// Writes a key of `kind` as text. The bits kJustifyNumbers, kShowFraction and
// kSortable of settings.view_flags choose the mode; in sortable mode text
// order is value order. Never fails: a key of the wrong length writes as
// the value 0 of its kind.
std::string FormatValue(const ValueSettings& settings, const ValueKey& key,
                        int kind);

// A date by `picture` (the short or the long date format), for the callers
// that insert the long date.
std::string FormatDateWord(std::string_view picture, uint32_t word);
std::string FormatTimeWord(const ValueSettings& settings, uint32_t word);
// A number of hundredths in the modes of settings.view_flags. Wider than a
// key's magnitude, for calculated values reach beyond what a key holds.
std::string FormatHundredths(const ValueSettings& settings, bool negative,
                             uint64_t hundredths);
// An amount of hundredths as currency in the country's form (sortable mode
// writes it as a number).
std::string FormatCurrencyHundredths(const ValueSettings& settings,
                                     bool negative, uint64_t hundredths);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_VALUE_FORMAT_H_
