/*
 * Moves a field's text on by an amount and writes it back in the format of the field's type.
 * IncrementFieldText picks a path by type: numeric text is parsed to a packed word, turned into a
 * signed value, added to and packed again, while dates go through day numbers in StepDate. An
 * empty optional from any step means there is no new text.
 */
#include "records/increment_field.h"

#include <cmath>

#include "editor/increment_text.h"
#include "records/type_word.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "shell/day_number.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

// The word holds sign and magnitude, not two's complement: the sign bit with magnitude 5 is -5.
// The 64-bit result leaves room to add before the range check.
int64_t SignedValue(uint32_t word) {
  int64_t magnitude = word & kMagnitudeMask;
  return (word & kSignBit) ? -magnitude : magnitude;
}

// The reverse of SignedValue. The limit applies equally to both signs, and zero never gets the
// sign bit.
std::optional<uint32_t> WordOf(int64_t value, int64_t max_magnitude) {
  int64_t magnitude = value < 0 ? -value : value;
  if (magnitude > max_magnitude) return std::nullopt;
  uint32_t word = static_cast<uint32_t>(magnitude);
  if (value < 0) word |= kSignBit;
  return word;
}

std::optional<std::string> Format(const ValueSettings& settings,
                                  std::optional<uint32_t> word, int kind) {
  if (!word) return std::nullopt;
  return FormatValue(settings, MakeWordKey(*word, 0), kind);
}

std::optional<std::string> StepDate(const ValueSettings& settings,
                                    std::string_view text, long days) {
  uint32_t word = 0;
  if (!ParseDateWord(settings, text, &word)) return std::nullopt;
  // A date word is year * 512 + month * 32 + day. For 28 February 2000 that is 1024092, which
  // splits back into day 28, month 2 and year 2000.
  long day_number = shell::DayNumber(static_cast<int>(word % 32),
                                     static_cast<int>(word / 32 % 16),
                                     static_cast<int>(word / 512));
  shell::Date date = shell::DateFromDayNumber(day_number + days);
  if (date.year < 0 || date.year > 9999) return std::nullopt;
  return Format(settings, PackDate(date.year, date.month, date.day), kKindDate);
}

// The number parsers read a text without digits as 0; such a text is not
// a value to move on.
bool HasDigit(std::string_view text) {
  for (char c : text) {
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> IncrementFieldText(const ValueSettings& settings,
                                              uint16_t type_word,
                                              std::string_view text,
                                              double amount) {
  text = shell::TrimWhiteSpace(text);
  long whole = std::lround(amount);
  // This comes before the digit test, so untyped text without digits still reaches IncrementText.
  if (!IsTypedKind(type_word)) return editor::IncrementText(text, whole);
  int kind = KindOf(type_word);
  uint32_t word = 0;
  if (!HasDigit(text)) return std::nullopt;
  switch (kind) {
    case kKindNumber:
    case kKindCurrency: {
      bool parsed = kind == kKindNumber
                        ? ParseNumberWord(settings, text, &word)
                        : ParseCurrencyWord(settings, text, &word);
      if (!parsed) return std::nullopt;
      // Number and currency words count hundredths, so the amount is scaled and not rounded to a
      // whole: 12.50 moved by 0.25 is 1250 + 25 = 1275. The limit below is scaled the same way, in
      // 64 bits.
      int64_t hundredths = SignedValue(word) + std::llround(amount * 100);
      return Format(settings, WordOf(hundredths, kMaxNumberInteger * 100LL),
                    kind);
    }
    case kKindInteger:
      if (!ParseIntegerWord(settings, text, &word)) return std::nullopt;
      return Format(settings, WordOf(SignedValue(word) + whole, kMagnitudeMask),
                    kind);
    case kKindDate:
      return StepDate(settings, text, whole);
    default:
      return std::nullopt;
  }
}

}  // namespace lexora::records
