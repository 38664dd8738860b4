#ifndef LEXORA_RECORDS_VALUE_PARSE_H_
#define LEXORA_RECORDS_VALUE_PARSE_H_

#include <cstdint>
#include <string_view>

#include "records/value_key.h"
#include "records/value_settings.h"

namespace lexora::records {

// The largest integer part of a number or an amount.
inline constexpr int32_t kMaxNumberInteger = 83500;

// Parses `text` as a value of `kind` (-1: the kind ClassifyTerm gives) into
// *key, with `slot` in its slot. Returns the kind, or -1 with *key empty
// when the text is empty or not a value of the kind.
int ParseValue(const ValueSettings& settings, std::string_view text, int kind,
               uint16_t slot, ValueKey* key);

// The parsers of the numeric kinds, each giving the key's 24-bit word. A
// date reads by the short date format or, where that gives none, as written
// year first with four digits (2026-01-31, 2026/1/31).
bool ParseDateWord(const ValueSettings& settings, std::string_view text,
                   uint32_t* word);
uint32_t ParseTimeWord(const ValueSettings& settings, std::string_view text);
bool ParseNumberWord(const ValueSettings& settings, std::string_view text,
                     uint32_t* word);
bool ParseCurrencyWord(const ValueSettings& settings, std::string_view text,
                       uint32_t* word);
bool ParseIntegerWord(const ValueSettings& settings, std::string_view text,
                      uint32_t* word);

// A number as hundredths, signed; false when its integer part is too large.
bool ParseHundredths(const ValueSettings& settings, std::string_view text,
                     int32_t* hundredths);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_VALUE_PARSE_H_
