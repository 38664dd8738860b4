/*
 * Converts lengths between text and whole tenths of a millimetre. Both directions look units up
 * with FindUnit and compute in 64-bit integers with the unit's exact fraction, rounding once at
 * the end.
 */
#include "records/measurement.h"

#include <cstdio>
#include <limits>

#include "records/value_parse.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

// The fraction keeps units exact that have no whole number of tenths: a point is 254/72, about
// 3.53.
struct Unit {
  const char* abbreviation;
  const char* name;
  int64_t numerator;  // tenths of a millimetre per unit, as a fraction
  int64_t denominator;
};

// Sorted by abbreviation.
constexpr Unit kUnits[] = {
    {"cm", "Centimeters", 100, 1}, {"ft", "Feet", 3048, 1},
    {"in", "Inches", 254, 1},      {"mm", "Millimeters", 10, 1},
    {"pi", "Picas", 254, 6},       {"pt", "Points", 254, 72},
};

// Matches the abbreviation or the full name, ignoring case. An empty word matches nothing, which
// sends callers to their fallback unit.
const Unit* FindUnit(std::string_view word) {
  for (const Unit& unit : kUnits) {
    if (shell::EqualsNoCase(word, unit.abbreviation) ||
        shell::EqualsNoCase(word, unit.name))
      return &unit;
  }
  return nullptr;
}

}  // namespace

bool ParseMeasurement(const ValueSettings& settings, std::string_view text,
                      std::string_view default_unit, int32_t* tenths) {
  int32_t hundredths;
  if (!ParseHundredths(settings, text, &hundredths)) return false;
  size_t i = 0;
  while (i < text.size() && text[i] != '"' && !shell::IsAlpha(text[i])) ++i;
  const Unit* unit = nullptr;
  if (i < text.size() && text[i] == '"') {
    unit = FindUnit("in");
  } else {
    size_t end = i;
    while (end < text.size() && shell::IsAlpha(text[end])) ++end;
    unit = FindUnit(text.substr(i, end - i));
  }
  // The last fallback is in the table, so `unit` is not null below.
  if (unit == nullptr) unit = FindUnit(default_unit);
  if (unit == nullptr) unit = FindUnit("mm");
  // "12pt" gives 1200 * 254 = 304800; with divisor 7200 and half 3600 the result is 42. Negative
  // values are negated first because integer division truncates towards zero, so -12pt gives -42.
  int64_t scaled = static_cast<int64_t>(hundredths) * unit->numerator;
  int64_t divisor = unit->denominator * 100;
  int64_t half = divisor / 2;
  int64_t value =
      scaled >= 0 ? (scaled + half) / divisor : -((-scaled + half) / divisor);
  // Large units can push a valid number out of range; *tenths is then left untouched.
  if (value > std::numeric_limits<int32_t>::max() ||
      value < std::numeric_limits<int32_t>::min())
    return false;
  *tenths = static_cast<int32_t>(value);
  return true;
}

std::string FormatMeasurement(const ValueSettings& settings, int32_t tenths,
                              std::string_view unit_name) {
  const Unit* unit = FindUnit(unit_name);
  if (unit == nullptr) unit = FindUnit("mm");
  // Hundredths of the unit, rounded half away from zero.
  int64_t magnitude = tenths < 0 ? -static_cast<int64_t>(tenths) : tenths;
  // The inverse fraction: 42 tenths in points is 302400, plus 127, divided by 254, which is 1191
  // and writes as "11.91pt". A length read as 12pt therefore does not come back as 12.
  int64_t scaled = magnitude * 100 * unit->denominator;
  int64_t hundredths = (scaled + unit->numerator / 2) / unit->numerator;
  int64_t whole = hundredths / 100;
  int64_t fraction = hundredths % 100;
  std::string out = tenths < 0 ? "-" : "";
  // With i_lzero other than 1, 5 tenths in centimetres has no leading zero and writes as ".05cm"
  // when the decimal sign is a point.
  char buffer[24];
  // A whole length of 0 is written, so that no length writes as a bare unit.
  if (whole != 0 || fraction == 0 || settings.country.i_lzero == 1) {
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(whole));
    out += buffer;
  }
  if (fraction != 0) {
    out += settings.country.s_decimal;
    std::snprintf(buffer, sizeof buffer, "%02lld",
                  static_cast<long long>(fraction));
    out += buffer;
  }
  return out + unit->abbreviation;
}

}  // namespace lexora::records
