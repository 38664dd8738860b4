#ifndef LEXORA_SHELL_COUNTRY_FILE_H_
#define LEXORA_SHELL_COUNTRY_FILE_H_

#include "shell/country.h"

namespace lexora::shell {

struct AppState;
class Profile;

inline constexpr char kCountryFileName[] = "win.ini";
inline constexpr char kCountrySection[] = "intl";

// The country settings a profile's section "intl" gives: each entry absent
// from it (or, for an integer, without digits) has its default; texts are
// cut to their field size less the terminating NUL.
CountrySettings CountrySettingsFrom(const Profile& profile);

// Fills app.country from win.ini in the settings directory, at start and
// whenever that file changes. A missing or unreadable file gives the
// defaults; the result tells whether the file was read.
bool ReadCountrySettings(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_COUNTRY_FILE_H_
