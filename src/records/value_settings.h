#ifndef LEXORA_RECORDS_VALUE_SETTINGS_H_
#define LEXORA_RECORDS_VALUE_SETTINGS_H_

#include <array>
#include <cstdint>

#include "shell/country.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The value kinds of a field's type word and of the indexes.
inline constexpr int kKindText = 0;
inline constexpr int kKindDate = 1;
inline constexpr int kKindTime = 2;
inline constexpr int kKindNumber = 3;
inline constexpr int kKindCurrency = 4;
inline constexpr int kKindRecordType = 5;
inline constexpr int kKindRecordName = 6;
inline constexpr int kKindInteger = 7;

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
ValueSettings ValueSettingsOf(shell::AppState& app);

// The first year of the century of `year`: 1900 during the 1900s.
inline int CenturyStart(int year) { return year - year % 100; }

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_VALUE_SETTINGS_H_
