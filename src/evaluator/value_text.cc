/*
 * Reads numbers, day numbers and time words out of value texts and writes results back as text, by
 * the separators, currency symbol and date format of the settings each call is given. The number
 * readers take the prefix they understand and ignore what follows, so CompareValueTexts asks
 * IsNumericText before it relies on them. Number and currency results pass through Hundredths,
 * which fixes the sign and the whole hundredths before the record formatting lays them out. No
 * state is kept between calls.
 */
#include "evaluator/value_text.h"

#include <algorithm>
#include <cmath>

#include "records/classify_term.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "shell/day_number.h"
#include "shell/text.h"

namespace lexora::evaluator {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The settings hold separators as strings, but only the first character counts; an empty setting
// gives the fallback.
char FirstOr(const std::string& s, char fallback) {
  return s.empty() ? fallback : s[0];
}

// Passes over the white space, signs and currency symbol that may stand
// before a number's digits; true when they make it negative.
bool ReadNumberPrefix(const records::ValueSettings& settings,
                      std::string_view text, size_t* i) {
  bool negative = false;
  while (*i < text.size() && shell::IsWhiteSpace(text[*i])) ++*i;
  // Runs once on each side of the currency symbol, so that with "$" both "-$5" and "$-5" come out
  // negative. It only ever sets the flag: two minus signs still make a negative number.
  auto sign = [&] {
    if (*i >= text.size()) return;
    if (text[*i] == '(' || text[*i] == '-') {
      negative = true;
      ++*i;
    } else if (text[*i] == '+') {
      ++*i;
    }
  };
  sign();
  const std::string& symbol = settings.country.s_currency;
  // *i never exceeds text.size() here, which matters because substr throws for a start beyond the
  // end.
  if (!symbol.empty() && text.substr(*i, symbol.size()) == symbol) {
    *i += symbol.size();
  }
  sign();
  while (*i < text.size() && shell::IsWhiteSpace(text[*i])) ++*i;
  return negative;
}

// The value that the key word of a signed kind stands for.
int64_t SignedWordValue(uint32_t word) {
  // Widened to a signed 64-bit value first; negating the unsigned word itself would wrap around.
  int64_t magnitude = word & records::kMagnitudeMask;
  return (word & records::kSignBit) != 0 ? -magnitude : magnitude;
}

template <typename T>
int Order(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

bool IsNumericText(const records::ValueSettings& settings,
                   std::string_view text) {
  size_t i = 0;
  while (i < text.size() && shell::IsWhiteSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '(' || text[i] == '-')) ++i;
  const std::string& symbol = settings.country.s_currency;
  if (!symbol.empty() && text.substr(i, symbol.size()) == symbol) {
    i += symbol.size();
  }
  if (i < text.size() && (text[i] == '(' || text[i] == '-')) ++i;
  char decimal = FirstOr(settings.country.s_decimal, '.');
  for (; i < text.size(); ++i) {
    char c = text[i];
    // A plus sign or a thousands separator fails here, although ReadNumber accepts both. An empty
    // text never reaches this test and counts as numeric.
    if (!IsDigit(c) && c != decimal && c != ')') return false;
  }
  return true;
}

double ReadNumber(const records::ValueSettings& settings,
                  std::string_view text) {
  size_t i = 0;
  bool negative = ReadNumberPrefix(settings, text, &i);
  // Without a configured separator the fallback '\0' turns the skipping below off.
  char thousand = FirstOr(settings.country.s_thousand, '\0');
  char decimal = FirstOr(settings.country.s_decimal, '.');
  // Held as a double, so a very long run of digits loses precision instead of overflowing.
  double integer = 0;
  for (; i < text.size(); ++i) {
    if (thousand != '\0' && text[i] == thousand) continue;
    if (!IsDigit(text[i])) break;
    integer = integer * 10 + (text[i] - '0');
  }
  int hundredths = 0;
  if (i < text.size() && text[i] == decimal) {
    ++i;
    if (i < text.size() && IsDigit(text[i])) {
      // The first decimal counts ten hundredths and the second one each; later digits are dropped,
      // not rounded. "12.5" gives 50 and "12.349" gives 34.
      hundredths = (text[i++] - '0') * 10;
      if (i < text.size() && IsDigit(text[i])) hundredths += text[i] - '0';
    }
  }
  double value = integer + hundredths / 100.0;
  return negative ? -value : value;
}

int64_t ReadInteger(const records::ValueSettings& settings,
                    std::string_view text) {
  size_t i = 0;
  bool negative = ReadNumberPrefix(settings, text, &i);
  constexpr auto kCap = static_cast<int64_t>(kMaxMagnitude);
  int64_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Capping after every digit keeps the next step in range: 1e15 * 10 + 9 still fits in 64 bits,
    // however many digits follow.
    if (value > kCap) value = kCap;
  }
  return negative ? -value : value;
}

namespace {

// The sign and hundredths of a number as the value formatting writes them,
// false when it cannot be written.
bool Hundredths(double value, bool* negative, uint64_t* hundredths) {
  // Infinities and NaN must be turned away before the cast to an integer, which is undefined for
  // them; below the limit the product stays under 1e17 and fits.
  if (!std::isfinite(value) || std::fabs(value) >= kMaxMagnitude) return false;
  // The small addend keeps 0.29 from writing as 0.28.
  *hundredths = static_cast<uint64_t>(std::fabs(value) * 100 + 0.00001);
  *negative = value < 0 && *hundredths != 0;
  return true;
}

}  // namespace

std::string FormatNumber(const records::ValueSettings& settings, double value) {
  bool negative = false;
  uint64_t hundredths = 0;
  // -1.5 becomes the negative flag and 150. -0.001 becomes 0 hundredths without the flag, so no
  // minus sign is passed on for a zero amount.
  if (!Hundredths(value, &negative, &hundredths)) return {};
  return records::FormatHundredths(settings, negative, hundredths);
}

std::string FormatCurrency(const records::ValueSettings& settings,
                           double value) {
  bool negative = false;
  uint64_t hundredths = 0;
  if (!Hundredths(value, &negative, &hundredths)) return {};
  return records::FormatCurrencyHundredths(settings, negative, hundredths);
}

std::string FormatInteger(int64_t value) { return std::to_string(value); }

long ReadDayNumber(const records::ValueSettings& settings,
                   std::string_view text) {
  uint32_t word = 0;
  text = shell::TrimWhiteSpace(text);
  // The date parser reads an empty text as the first day of the century.
  if (text.empty() || !records::ParseDateWord(settings, text, &word)) {
    return 0;
  }
  // The word holds the day in its low five bits, the month in the next four and the year above
  // them: 1024098 splits into 2, 3 and 2000.
  return shell::DayNumber(static_cast<int>(word % 32),
                          static_cast<int>(word / 32 % 16),
                          static_cast<int>(word / 512));
}

std::string FormatDayNumber(const records::ValueSettings& settings, long day) {
  // Tested before the conversion, so that only days of the years 100 to 9999 are converted and
  // packed.
  if (day < kFirstDayNumber || day > kLastDayNumber) return {};
  shell::Date date = shell::DateFromDayNumber(day);
  return records::FormatDateWord(
      settings.country.s_short_date,
      records::PackDate(date.year, date.month, date.day));
}

uint32_t ReadTimeWord(const records::ValueSettings& settings,
                      std::string_view text) {
  return records::ParseTimeWord(settings, shell::TrimWhiteSpace(text));
}

int CompareValueTexts(const records::ValueSettings& settings,
                      std::string_view a, std::string_view b) {
  // Both sides must be numeric. "9" then sorts before "10", which a comparison as texts would
  // reverse.
  if (IsNumericText(settings, a) && IsNumericText(settings, b)) {
    return Order(ReadNumber(settings, a), ReadNumber(settings, b));
  }
  // The kind is taken from the first text, and the second has to match it; any other pairing falls
  // through to the text comparison.
  int kind = records::ClassifyTerm(settings, a);
  bool valued = kind == records::kKindDate || kind == records::kKindTime ||
                kind == records::kKindNumber ||
                kind == records::kKindCurrency || kind == records::kKindInteger;
  if (valued && records::ClassifyTerm(settings, b) == kind) {
    records::ValueKey key_a, key_b;
    // Looking like a kind is not enough: both texts must also parse as it, or they are compared as
    // texts.
    if (records::ParseValue(settings, a, kind, 0, &key_a) == kind &&
        records::ParseValue(settings, b, kind, 0, &key_b) == kind) {
      uint32_t word_a = records::KeyWord(key_a);
      uint32_t word_b = records::KeyWord(key_b);
      // The keys of signed kinds put negative values after the others:
      // compared by value, their sign is read first.
      if (records::IsSignedKind(kind)) {
        return Order(SignedWordValue(word_a), SignedWordValue(word_b));
      }
      return Order(word_a, word_b);
    }
  }
  return shell::CompareNoCase(a, b);
}

void CutToValueLimit(std::string* text) {
  if (text->size() > kMaxValueText) text->resize(kMaxValueText);
}

void AppendWithinLimit(std::string* text, std::string_view more) {
  // The inner minimum keeps the unsigned subtraction from wrapping when the text is already longer
  // than the limit; the room is then 0 and nothing is appended.
  size_t room = kMaxValueText - std::min(text->size(), kMaxValueText);
  text->append(more.substr(0, room));
}

}  // namespace lexora::evaluator
