#ifndef LEXORA_TESTS_RECORDS_VALUE_FIXTURE_H_
#define LEXORA_TESTS_RECORDS_VALUE_FIXTURE_H_

#include <array>
#include <string>

#include "records/value_format.h"
#include "records/value_parse.h"
#include "records/value_settings.h"
#include "shell/country.h"
#include "shell/fold_table.h"
#include "shell/text.h"

namespace lexora::records {

// The default country settings, the word characters of names and the
// built-in fold table, during 1994 unless a test moves the year.
struct ValueFixture {
  shell::CountrySettings country;
  std::array<bool, 256> word_chars{};
  std::array<uint8_t, 256> fold_table = shell::BuiltInFoldTable();
  uint32_t view_flags = 0;
  int current_year = 1994;

  ValueFixture() {
    for (int b = 0; b < 256; ++b)
      word_chars[b] = shell::IsNameChar(static_cast<char>(b));
  }

  ValueSettings settings() const {
    return ValueSettings{country,    word_chars, fold_table,
                         view_flags, ':',        current_year};
  }

  // The text `text` parsed as `kind` and written back; "<invalid>" when it
  // does not parse.
  std::string RoundTrip(const std::string& text, int kind) const {
    ValueKey key;
    if (ParseValue(settings(), text, kind, 0, &key) != kind) return "<invalid>";
    return FormatValue(settings(), key, kind);
  }
};

}  // namespace lexora::records

#endif  // LEXORA_TESTS_RECORDS_VALUE_FIXTURE_H_
