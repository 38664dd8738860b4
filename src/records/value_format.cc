/*
 * Writes value keys and plain amounts as text in the country's form. FormatValue unpacks a key's
 * 24-bit word once and hands it to the writer of its kind; numbers and currency are both counts of
 * hundredths and meet in FormatHundredths when sorting. The view flags pick between display,
 * column-aligned and sortable text, and sortable wins where both flags are set.
 */
#include "records/value_format.h"

#include <cstdio>

#include "shell/time_format.h"

namespace lexora::records {
namespace {

void Append(std::string* out, const char* format, unsigned long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, format, value);
  out->append(buffer);
}

// In byte order "-" comes before "_", so every negative value sorts ahead of the others. The blank
// of the justified mode takes the place of a minus, which keeps the digits in line.
void AppendSign(std::string* out, bool negative, uint32_t flags) {
  if (negative) {
    *out += '-';
  } else if (flags & kSortable) {
    *out += '_';
  } else if (flags & kJustifyNumbers) {
    *out += ' ';
  }
}

void AppendWhole(std::string* out, unsigned long value, uint32_t flags) {
  // Seven digits hold the largest integer magnitude, 8388607. Zeros in front make text order
  // follow number order: 42 becomes 0000042 and sorts before 0000100.
  if (flags & kSortable) {
    Append(out, "%07lu", value);
  } else if (flags & kJustifyNumbers) {
    Append(out, "%7lu", value);
  } else {
    Append(out, "%lu", value);
  }
}

std::string FormatCurrency(const ValueSettings& settings, bool negative,
                           uint64_t hundredths) {
  const auto& country = settings.country;
  // Forms 0 and 4 put the whole amount in parentheses; other forms write a leading minus. With
  // i_neg_curr 4, i_currency 3, symbol "kr" and a decimal comma, minus 123450 hundredths gives
  // "(1234,50 kr)".
  bool parenthesis =
      negative && (country.i_neg_curr == 0 || country.i_neg_curr == 4);
  std::string out;
  if (negative) out += parenthesis ? '(' : '-';
  if (country.i_currency == 0 || country.i_currency == 2) {
    out += country.s_currency;
    if (country.i_currency == 2) out += ' ';
  }
  Append(&out, (settings.view_flags & kJustifyNumbers) ? "%7lu" : "%lu",
         hundredths / 100);
  out += country.s_decimal;
  Append(&out, "%02lu", hundredths % 100);
  if (country.i_currency == 3) out += ' ';
  if (country.i_currency == 1 || country.i_currency == 3)
    out += country.s_currency;
  if (parenthesis) out += ')';
  return out;
}

}  // namespace

std::string FormatDateWord(std::string_view picture, uint32_t word) {
  // Undoes PackDate: 1037375 gives 1037375 / 512 = 2026, then 32417 % 16 = 1, then a remainder of
  // 31, so 31 January 2026.
  return shell::FormatDatePicture(picture, static_cast<int>(word / 512),
                                  static_cast<int>(word / 32 % 16),
                                  static_cast<int>(word % 32));
}

std::string FormatTimeWord(const ValueSettings& settings, uint32_t word) {
  platform::LocalTime time;
  time.hour = static_cast<int>(word >> 16 & 0xFF);
  time.minute = static_cast<int>(word >> 8 & 0xFF);
  time.second = static_cast<int>(word & 0xFF);
  return shell::FormatTimeOfDay(settings.country, time);
}

std::string FormatHundredths(const ValueSettings& settings, bool negative,
                             uint64_t hundredths) {
  uint32_t flags = settings.view_flags;
  unsigned long whole = hundredths / 100;
  unsigned long fraction = hundredths % 100;
  // With a decimal point and leading zeros on, -2.50 becomes -0083498.49 and -1.25 becomes
  // -0083499.74, so -2.50 sorts first. Calculated values may exceed 83500, hence the clamp to 0,
  // which keeps the unsigned subtraction from wrapping.
  if ((flags & kSortable) && negative) {
    // Complements, so that larger magnitudes sort first.
    whole = whole > 83500 ? 0 : 83500 - whole;
    fraction = 99 - fraction;
  }
  std::string out;
  AppendSign(&out, negative, flags);
  if (whole != 0 || settings.country.i_lzero == 1)
    AppendWhole(&out, whole, flags);
  if (fraction != 0 || (flags & kShowFraction)) {
    out += settings.country.s_decimal;
    Append(&out, "%02lu", fraction);
  }
  return out;
}

std::string FormatCurrencyHundredths(const ValueSettings& settings,
                                     bool negative, uint64_t hundredths) {
  // A symbol or parenthesis in front would upset the text order, so sorting uses the plain number
  // form.
  if (settings.view_flags & kSortable)
    return FormatHundredths(settings, negative, hundredths);
  return FormatCurrency(settings, negative, hundredths);
}

std::string FormatValue(const ValueSettings& settings, const ValueKey& key,
                        int kind) {
  uint32_t word = KeyWord(key);
  bool negative = (word & kSignBit) != 0;
  uint32_t magnitude = word & kMagnitudeMask;
  uint32_t flags = settings.view_flags;
  switch (kind) {
    case kKindDate:
      return FormatDateWord(
          (flags & kSortable) ? "yyyymmdd" : settings.country.s_short_date,
          word);
    case kKindTime:
      if (flags & kSortable) {
        // The country's clock may be one of twelve hours: a sort needs
        // the hours of the day.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u",
                      word >> 16 & 0xFF, word >> 8 & 0xFF, word & 0xFF);
        return buffer;
      }
      return FormatTimeWord(settings, word);
    case kKindNumber:
      return FormatHundredths(settings, negative, magnitude);
    case kKindCurrency:
      return FormatCurrencyHundredths(settings, negative, magnitude);
    case kKindInteger: {
      std::string out;
      AppendSign(&out, negative, flags);
      // Same complement as for hundredths, against the full magnitude: -7 writes 8388600 and -5
      // writes 8388602.
      if ((flags & kSortable) && negative)
        magnitude = kMagnitudeMask - magnitude;
      AppendWhole(&out, magnitude, flags);
      return out;
    }
    case kKindRecordType:
      return ":" + std::string(key.proper());
    case kKindRecordName:
      return "!" + std::string(key.proper());
    default:
      return std::string(key.proper());
  }
}

}  // namespace lexora::records
