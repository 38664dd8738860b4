/*
 * Decides which text stands for a field's value outside the system by trying it: a date's text is
 * parsed again and its key compared with the stored one. Only if they differ is the date formatted
 * anew with a four-digit year, and that result has to pass the same test.
 */
#include "records/carried_value.h"

#include <string_view>

#include "records/record_body.h"
#include "records/type_word.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_parse.h"

namespace lexora::records {
namespace {

// The picture with every year part, quoted text aside, made four digits.
std::string WithFullYear(std::string_view picture) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < picture.size(); ++i) {
    char c = picture[i];
    if (c == '\'') quoted = !quoted;
    if (quoted || c != 'y') {
      out += c;
      continue;
    }
    while (i + 1 < picture.size() && picture[i + 1] == 'y') ++i;
    // The whole run of y's has been consumed: "d/M/yy" becomes "d/M/yyyy", and "yyyy" stays as it
    // is.
    out += "yyyy";
  }
  return out;
}

bool ReadsBackAs(const ValueSettings& settings, std::string_view text,
                 const ValueKey& key) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  ValueKey read;
  return ParseValue(settings, text, kKindDate, 0, &read) >= 0 && read == key;
}

}  // namespace

std::string CarriedFieldText(const ValueSettings& settings,
                             const FieldSlot& slot) {
  std::string text = slot.StoredText();
  if (KindOf(slot.type()) != kKindDate) return text;
  ValueKey key = StoredValueKey(settings, slot);
  if (key.empty() || ReadsBackAs(settings, text, key)) return text;
  std::string full =
      FormatDateWord(WithFullYear(settings.country.s_short_date), KeyWord(key));
  // If the full year does not read back either, the stored text is kept.
  return ReadsBackAs(settings, full, key) ? full : text;
}

}  // namespace lexora::records
