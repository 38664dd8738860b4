/*
 * Turns the text entries of a profile section into typed country settings. Two tables pair each
 * entry name with a pointer to its member, and CountrySettingsFrom runs through them over a
 * default-built result. ReadCountrySettings supplies the profile from disk and stores the outcome
 * in the application state.
 */
#include "shell/country_file.h"

#include <cstddef>
#include <optional>

#include "shell/app_state.h"
#include "shell/paths.h"
#include "shell/profile.h"
#include "shell/text.h"

namespace lexora::shell {

namespace {

// The member pointer lets one loop fill every integer setting, so a further entry needs only a
// table row.
struct IntEntry {
  const char* name;
  int CountrySettings::*member;
};

struct TextEntry {
  const char* name;
  std::string CountrySettings::*member;
  size_t field_size;  // counts the terminating NUL
};

using C = CountrySettings;

constexpr IntEntry kIntEntries[] = {
    {"iCountry", &C::i_country},   {"iCurrDigits", &C::i_curr_digits},
    {"iCurrency", &C::i_currency}, {"iDate", &C::i_date},
    {"iDigits", &C::i_digits},     {"iLZero", &C::i_lzero},
    {"iMeasure", &C::i_measure},   {"iNegCurr", &C::i_neg_curr},
    {"iTime", &C::i_time},         {"iTLZero", &C::i_tlzero},
};

constexpr TextEntry kTextEntries[] = {
    {"s1159", &C::s1159, 8},
    {"s2359", &C::s2359, 8},
    {"sCountry", &C::s_country, 32},
    {"sCurrency", &C::s_currency, 8},
    {"sDate", &C::s_date, 2},
    {"sDecimal", &C::s_decimal, 2},
    {"sLanguage", &C::s_language, 4},
    {"sList", &C::s_list, 2},
    {"sLongDate", &C::s_long_date, 32},
    {"sShortDate", &C::s_short_date, 16},
    {"sThousand", &C::s_thousand, 2},
    {"sTime", &C::s_time, 2},
};

}  // namespace

CountrySettings CountrySettingsFrom(const Profile& profile) {
  CountrySettings country;
  for (const IntEntry& entry : kIntEntries) {
    std::optional<std::string> value = profile.Get(kCountrySection, entry.name);
    if (!value) continue;
    bool had_digits = false;
    int32_t number = ParseSigned(*value, &had_digits);
    // A value without digits leaves the default in place; otherwise it would be taken for a
    // number.
    if (had_digits) country.*entry.member = number;
  }
  // A field size of 4 keeps 3 characters and a size of 2 keeps one, so "--" for sDate becomes "-".
  // Shorter texts are kept whole.
  for (const TextEntry& entry : kTextEntries) {
    std::optional<std::string> value = profile.Get(kCountrySection, entry.name);
    // Present but empty is kept: an empty thousands separator means none.
    if (value) country.*entry.member = value->substr(0, entry.field_size - 1);
  }
  return country;
}

bool ReadCountrySettings(AppState& app) {
  // The files interface is dereferenced without a test, so it must be installed before this call.
  ProfileFile file(*app.platform.files,
                   JoinPath(app.settings_directory, kCountryFileName));
  bool read = file.Load() && file.found();
  // Assigned even when the read failed, and as a whole, so nothing from an earlier read lingers.
  app.country = CountrySettingsFrom(file.profile());
  return read;
}

}  // namespace lexora::shell
