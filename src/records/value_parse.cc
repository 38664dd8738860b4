/*
 * Reads typed text into value keys. ParseValue settles the kind, lets that kind's parser produce a
 * 24-bit word and wraps it with the slot; text and record kinds are folded byte by byte instead.
 * Numbers and currency share ParseHundredths, and signed kinds build their word in SignedWord. The
 * numeric readers are lenient: they stop at the first character they cannot use and keep what they
 * have, so failure mostly means a value out of range.
 */
#include "records/value_parse.h"

#include "records/classify_term.h"
#include "shell/day_number.h"
#include "shell/text.h"

namespace lexora::records {

using shell::Date;
using shell::DaysInMonth;
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char FirstOr(const std::string& s, char fallback) {
  return s.empty() ? fallback : s[0];
}

// Reads the digits at *i; at most `cap` is kept so that no length of input
// overflows. 0 when there are none.
int ReadDigits(std::string_view text, size_t* i, int cap) {
  int value = 0;
  // The position moves past every digit even after the value has reached the cap, so callers can
  // still count the digits and find what follows them.
  while (*i < text.size() && IsDigit(text[*i])) {
    value = value * 10 + (text[*i] - '0');
    if (value > cap) value = cap;
    ++*i;
  }
  return value;
}

uint32_t SignedWord(bool negative, uint32_t magnitude) {
  // A negative zero would key after every positive value.
  if (magnitude == 0) negative = false;
  // Sign and magnitude, not two's complement: -1.50 is 150 hundredths and gives 0x800096.
  return (negative ? kSignBit : 0) | magnitude;
}

bool IsValidDate(const Date& d) {
  // The month is checked before DaysInMonth is called, so that function only sees months 1 to 12.
  return d.year >= 0 && d.year <= 9999 && d.month >= 1 && d.month <= 12 &&
         d.day >= 1 && d.day <= DaysInMonth(d.month, d.year);
}

// Walks the short date format and the text together: each element of the
// format takes the number at the text's position. A year left out is the
// first of the current century, a year below 100 falls in it.
Date ReadByShortDate(const ValueSettings& settings, std::string_view text) {
  std::string_view format = settings.country.s_short_date;
  // Elements the text does not reach keep these defaults, and -1 marks a year not read. Under
  // "dd.mm.yyyy" with current year 2026, "5.3" gives 5 March 2000.
  int day = 1, month = 1, year = -1;
  size_t f = 0, i = 0;
  while (f < format.size() && i < text.size()) {
    int value = ReadDigits(text, &i, 100000);
    char letter = shell::ToLower(format[f]);
    if (letter == 'y') year = value;
    if (letter == 'd') day = value;
    if (letter == 'm') month = value;
    ++f;
    // A run of one letter is a single element, so "d" and "dd" read alike. After it one character
    // is skipped in the format and one in the text without comparing them, which lets "31/1/2026"
    // read under "dd.mm.yyyy".
    if (shell::IsAlpha(format[f - 1])) {
      while (f < format.size() && shell::ToLower(format[f]) == letter) ++f;
    }
    if (f < format.size()) ++f;
    ++i;
  }
  int century = CenturyStart(settings.current_year);
  if (year < 0) year = century;
  if (year < 100) year += century;
  return Date{year, month, day};
}

// The digits at *i when there are `least` to `most` of them.
bool ReadDigitRun(std::string_view text, size_t* i, size_t least, size_t most,
                  int* value) {
  size_t start = *i;
  *value = ReadDigits(text, i, 100000);
  // Counted from the position rather than the value, so leading zeros count: "01" is two digits.
  size_t count = *i - start;
  return count >= least && count <= most;
}

// A date written year first with four digits, as 2026-01-31 or 2026/1/31:
// year, separator, month, the same separator, day, and nothing after but
// white space. The separator is "-", "/" or the country's date separator.
bool ReadYearFirst(const ValueSettings& settings, std::string_view text,
                   Date* date) {
  size_t i = 0;
  // The date is overwritten piece by piece even when a later part fails, so its contents mean
  // something only after a true result.
  if (!ReadDigitRun(text, &i, 4, 4, &date->year) || i >= text.size()) {
    return false;
  }
  const char separator = text[i];
  const std::string& country = settings.country.s_date;
  if (separator != '-' && separator != '/' &&
      (country.empty() || separator != country[0])) {
    return false;
  }
  ++i;
  if (!ReadDigitRun(text, &i, 1, 2, &date->month) || i >= text.size() ||
      text[i] != separator) {
    return false;
  }
  ++i;
  if (!ReadDigitRun(text, &i, 1, 2, &date->day)) return false;
  while (i < text.size() && shell::IsWhiteSpace(text[i])) ++i;
  return i == text.size();
}

}  // namespace

bool ParseDateWord(const ValueSettings& settings, std::string_view text,
                   uint32_t* word) {
  // The short date format reads first, so that no text it reads changes
  // meaning; a date written year first is taken only where it reads none.
  Date date = ReadByShortDate(settings, text);
  // Under "dd.mm.yyyy", "2026-01-31" first reads as day 2026, which is invalid, so the year-first
  // reading gets its turn and overwrites all three parts.
  if (!IsValidDate(date) &&
      !(ReadYearFirst(settings, text, &date) && IsValidDate(date))) {
    return false;
  }
  *word = PackDate(date.year, date.month, date.day);
  return true;
}

uint32_t ParseTimeWord(const ValueSettings& settings, std::string_view text) {
  int parts[3] = {0, 0, 0};
  size_t i = 0;
  for (int& part : parts) {
    while (i < text.size() && !shell::IsAlphaNumeric(text[i])) ++i;
    // The cap of 255 keeps each part within its byte of the word. A part that is not there stays
    // 0, so "9" means 9:00:00.
    part = ReadDigits(text, &i, 255);
  }
  while (i < text.size() && !shell::IsAlphaNumeric(text[i])) ++i;
  std::string_view rest = text.substr(i);
  const auto& country = settings.country;
  if (!rest.empty()) {
    // With "pm" as the afternoon mark, "9:30 pm" becomes 21:30, word 0x151E00, while 12 pm stays
    // 12. The mark must be the entire rest of the text; anything else there is ignored.
    if (!country.s2359.empty() && shell::EqualsNoCase(rest, country.s2359) &&
        parts[0] < 12)
      parts[0] += 12;
    // The 12-hour clock writes the hour after midnight as 12: read it back.
    else if (!country.s1159.empty() &&
             shell::EqualsNoCase(rest, country.s1159) && parts[0] == 12)
      parts[0] = 0;
  }
  return static_cast<uint32_t>(parts[0]) << 16 | parts[1] << 8 | parts[2];
}

bool ParseHundredths(const ValueSettings& settings, std::string_view text,
                     int32_t* hundredths) {
  char thousand = FirstOr(settings.country.s_thousand, '\0');
  char decimal = FirstOr(settings.country.s_decimal, '.');
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  while (i < text.size() && shell::IsWhiteSpace(text[i])) ++i;
  int32_t integer = 0;
  for (; i < text.size(); ++i) {
    // Thousands separators are skipped wherever they stand, without checking the grouping.
    if (thousand != '\0' && text[i] == thousand) continue;
    if (!IsDigit(text[i])) break;
    integer = integer * 10 + (text[i] - '0');
    // Checked after each digit, so the next multiplication cannot overflow. The largest result,
    // 83500.99, is 8350099 hundredths and fits the 23 bits of a key's magnitude.
    if (integer > kMaxNumberInteger) return false;
  }
  int32_t fraction = 0;
  if (i < text.size() && text[i] == decimal) {
    ++i;
    // The first decimal counts tens of hundredths, so "2.5" gives 250. Digits past the second are
    // dropped, not rounded: "1.239" gives 123.
    if (i < text.size() && IsDigit(text[i])) {
      fraction = (text[i++] - '0') * 10;
      if (i < text.size() && IsDigit(text[i])) fraction += text[i] - '0';
    }
  }
  int32_t value = integer * 100 + fraction;
  *hundredths = negative ? -value : value;
  return true;
}

bool ParseNumberWord(const ValueSettings& settings, std::string_view text,
                     uint32_t* word) {
  int32_t value;
  if (!ParseHundredths(settings, text, &value)) return false;
  *word =
      SignedWord(value < 0, static_cast<uint32_t>(value < 0 ? -value : value));
  return true;
}

bool ParseCurrencyWord(const ValueSettings& settings, std::string_view text,
                       uint32_t* word) {
  bool negative = false;
  size_t i = 0;
  // Run once before and once after the currency symbol, so both "-$5" and "$-5" are negative. An
  // opening parenthesis counts as a minus; the closing one needs no handling, as the digits end
  // before it.
  auto sign = [&] {
    if (i >= text.size()) return;
    if (text[i] == '+') {
      ++i;
    } else if (text[i] == '(' || text[i] == '-') {
      negative = true;
      ++i;
    }
  };
  sign();
  const std::string& symbol = settings.country.s_currency;
  if (!symbol.empty() && text.substr(i, symbol.size()) == symbol)
    i += symbol.size();
  sign();
  int32_t value;
  if (!ParseHundredths(settings, text.substr(i), &value)) return false;
  // ParseHundredths can take a sign of its own; it is folded into the flag, because SignedWord
  // wants a bare magnitude.
  if (value < 0) {
    negative = true;
    value = -value;
  }
  *word = SignedWord(negative, static_cast<uint32_t>(value));
  return true;
}

bool ParseIntegerWord(const ValueSettings& settings, std::string_view text,
                      uint32_t* word) {
  char thousand = FirstOr(settings.country.s_thousand, '\0');
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  uint32_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (thousand != '\0' && text[i] == thousand) continue;
    // A decimal part ends the reading and is cut off: "12.7" gives 12 when the point is not the
    // thousands separator.
    if (!IsDigit(text[i])) break;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > kMagnitudeMask) return false;
  }
  *word = SignedWord(negative, magnitude);
  return true;
}

int ParseValue(const ValueSettings& settings, std::string_view text, int kind,
               uint16_t slot, ValueKey* key) {
  *key = ValueKey();
  // The key is already cleared here, so each return of -1 below leaves it empty.
  if (text.empty()) return -1;
  if (kind == -1) kind = ClassifyTerm(settings, text);
  uint32_t word = 0;
  bool ok = false;
  switch (kind) {
    case kKindDate:
      ok = ParseDateWord(settings, text, &word);
      break;
    case kKindTime:
      word = ParseTimeWord(settings, text);
      ok = true;
      break;
    case kKindNumber:
      ok = ParseNumberWord(settings, text, &word);
      break;
    case kKindCurrency:
      ok = ParseCurrencyWord(settings, text, &word);
      break;
    case kKindInteger:
      ok = ParseIntegerWord(settings, text, &word);
      break;
    case kKindText:
    case kKindRecordType:
    case kKindRecordName: {
      std::string_view rest = text;
      if (kind == kKindRecordType && rest[0] == settings.record_char)
        rest.remove_prefix(1);
      if (kind == kKindRecordName && rest[0] == '!') rest.remove_prefix(1);
      std::string folded;
      for (char c : rest) {
        uint8_t b = static_cast<uint8_t>(c);
        // The key ends at the first byte that is not a word character, or at kMaxKeyText bytes;
        // the rest of the text is ignored.
        if (!settings.word_chars[b] || folded.size() == kMaxKeyText) break;
        folded += static_cast<char>(settings.fold_table[b]);
      }
      // Happens when nothing usable follows the prefix, as with a lone "!" for a record name.
      if (folded.empty()) return -1;
      *key = MakeValueKey(folded, slot);
      return kind;
    }
    default:
      return -1;
  }
  if (!ok) return -1;
  *key = MakeWordKey(word, slot);
  return kind;
}

}  // namespace lexora::records
