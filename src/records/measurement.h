#ifndef LEXORA_RECORDS_MEASUREMENT_H_
#define LEXORA_RECORDS_MEASUREMENT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "records/value_settings.h"

namespace lexora::records {

// Reads a length such as "2.5cm", "1 in", "3\"" or "12 Points" into tenths
// of a millimetre. A length without a unit, or with one that is not known,
// is in `default_unit` (the Units setting; millimetres when it names none).
// False when the number is too large to be one.
bool ParseMeasurement(const ValueSettings& settings, std::string_view text,
                      std::string_view default_unit, int32_t* tenths);

// Writes tenths of a millimetre in `unit` (looked up as ParseMeasurement
// does; millimetres when it names none), to two decimals, with the unit's
// abbreviation: "12.50mm", "3mm", "1in".
std::string FormatMeasurement(const ValueSettings& settings, int32_t tenths,
                              std::string_view unit = "mm");

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_MEASUREMENT_H_
