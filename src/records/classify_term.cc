/*
 * Guesses a search word's kind in stages, the first match deciding: prefix characters, date
 * keywords, then counts of its characters weighed against the country settings.
 */
#include "records/classify_term.h"

#include "records/date_keywords.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

bool Contains(std::string_view text, const std::string& part) {
  // find locates an empty string in any text, so an empty setting must not count as a match.
  return !part.empty() && text.find(part) != std::string_view::npos;
}

}  // namespace

int ClassifyTerm(const ValueSettings& settings, std::string_view text) {
  if (text.empty()) return kKindText;
  if (text[0] == settings.record_char)
    return IsLegalName(text.substr(1)) ? kKindRecordType : -1;
  if (text[0] == '!') return IsLegalName(text.substr(1)) ? kKindRecordName : -1;
  switch (FindDateKeyword(text)) {
    case DateKeyword::kNow:
      return kKindTime;
    case DateKeyword::kNone:
      break;
    default:
      return kKindDate;
  }
  size_t letters = 0, digits = 0, punctuation = 0, word_chars = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (shell::IsAlpha(c)) {
      ++letters;
    } else if (!shell::IsWhiteSpace(c)) {
      ++punctuation;
    }
    // Counted apart from the classes above; the cast keeps characters above 127 from giving a
    // negative index.
    if (settings.word_chars[static_cast<uint8_t>(c)]) ++word_chars;
  }
  const auto& country = settings.country;
  if (punctuation > 0 && digits > 0) {
    if (Contains(text, country.s_currency)) return kKindCurrency;
    if (letters == 0) {
      if (Contains(text, country.s_time)) return kKindTime;
      if (Contains(text, country.s_decimal)) return kKindNumber;
    }
  }
  if (word_chars == text.size()) return kKindText;
  // What is left needs two or more punctuation characters. With "/" neither a word character nor a
  // separator tested above, "12/5/93" has two and no sign, and is a date.
  if (digits == 0 || punctuation <= 1 || letters > 0) return -1;
  return (text[0] == '-' || text[0] == '+') ? kKindNumber : kKindDate;
}

}  // namespace lexora::records
