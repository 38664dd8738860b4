#ifndef LEXORA_SHELL_SETTINGS_FILE_H_
#define LEXORA_SHELL_SETTINGS_FILE_H_

#include <optional>
#include <string>
#include <string_view>

#include "shell/profile.h"
#include "shell/settings.h"
#include "shell/settings_keys.h"

namespace lexora::shell {

struct AppState;

inline constexpr char kSettingsFileName[] = "qlex.ini";
inline constexpr char kOptionsSection[] = "options";
inline constexpr char kFilesSection[] = "files";

// The frame window's normal (restored) rectangle, as WindowPos is written.
struct FrameRectangle {
  int left = 0, top = 0, width = 640, height = 480;
};

// qlex.ini in the settings directory.
std::string SettingsFilePath(const AppState& app);

// Reads sections "options" and "files" of qlex.ini into app.settings. A key
// that is absent or empty, or whose value has no digits where its form needs
// them or lies outside the form's range (a flag value over 32 bits, a number
// over 65535, a minus on an unsigned form), leaves its setting as it was:
// wrapping such a value round would put a setting nobody chose. When the
// file is missing (or cannot be read) extended message 107 is logged, every
// setting stays as it was, and the result is false.
bool ReadSettings(AppState& app);

// Writes every key in table order, then section "files" keys 1 to 4, and
// replaces the file once at the end. WindowPos is written from `frame`;
// without a frame, from the WindowPos setting with its unset values as 0 0
// 640 480. Each key that cannot be written, and a file that cannot be
// replaced, logs extended message 108; writing goes on. False when anything
// failed.
bool WriteSettings(AppState& app,
                   const std::optional<FrameRectangle>& frame = std::nullopt);

// The pieces of reading and writing, for the commands that change one key.

// Sets the key's setting from `value` (trimmed, not empty); false, with the
// setting unchanged, when the value cannot be read in the key's form.
bool ApplySettingValue(const SettingsKey& key, std::string_view value,
                       char list_separator, Settings* settings);
// Every key of section "options" and the MRU paths of section "files".
void ApplySettingsProfile(const Profile& profile, char list_separator,
                          Settings* settings);
// The key's value as it is written to the file.
std::string SettingValueText(const SettingsKey& key, const Settings& settings,
                             const std::optional<FrameRectangle>& frame);

// Applies the WindowPos rules to four read values: left and top below 0
// become 0, a width or height of 0 or less is unset, and four zeros leave
// the whole placement to the window system.
WindowPos MakeWindowPos(int left, int top, int width, int height);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_SETTINGS_FILE_H_
