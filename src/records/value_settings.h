#ifndef LEXORA_RECORDS_VALUE_SETTINGS_H_
#define LEXORA_RECORDS_VALUE_SETTINGS_H_

#include <array>
#include <cstdint>

#include "engine/term_key.h"
#include "shell/country.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The value kinds of a field's type word are those of the indexes; text
// goes to the word index.
inline constexpr int kKindText = engine::kKindWord;
using engine::kKindCurrency;
using engine::kKindDate;
using engine::kKindInteger;
using engine::kKindNumber;
using engine::kKindRecordName;
using engine::kKindRecordType;
using engine::kKindTime;

// Bits of ViewFlags that change how values are written, and the switch that
// sorting turns on for the length of a sort.
inline constexpr uint32_t kJustifyNumbers = 0x0200;
inline constexpr uint32_t kShowFraction = 0x2000;
inline constexpr uint32_t kSortable = 0x4000;

// What parsing and formatting of values read from the settings of the run.
// It refers to the settings; it does not own them.
struct ValueSettings {
  const shell::CountrySettings& country;
  // Which bytes are word characters, and the fold table of the index.
  const std::array<bool, 256>& word_chars;
  const std::array<uint8_t, 256>& fold_table;
  uint32_t view_flags = 0;
  char record_char = ':';
  // Years typed with two digits or none belong to this year's century.
  int current_year = 2000;
};

// The settings of the run, with the year from the clock.
ValueSettings ValueSettingsOf(const shell::AppState& app);

// The first year of the century of `year`: 1900 during the 1900s.
inline int CenturyStart(int year) { return year - year % 100; }

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_VALUE_SETTINGS_H_
