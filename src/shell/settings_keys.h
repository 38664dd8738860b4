#ifndef LEXORA_SHELL_SETTINGS_KEYS_H_
#define LEXORA_SHELL_SETTINGS_KEYS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "shell/settings.h"

namespace lexora::shell {

// How a key's value is written in the settings file.
enum class KeyForm : uint8_t {
  kFlags,      // 32-bit unsigned, decimal or 0x hexadecimal
  kNumber,     // 16-bit unsigned, the same
  kSigned,     // 16-bit, with an optional minus
  kChar,       // one character
  kText,       // a string of at most max_length characters
  kCommand,    // command text of any length, or none
  kWindowPos,  // four integers: left, top, width, height
};

// The member of Settings a key holds; the alternative follows from the form.
using SettingsMember =
    std::variant<uint32_t Settings::*, uint16_t Settings::*,
                 int16_t Settings::*, char Settings::*, std::string Settings::*,
                 std::optional<std::string> Settings::*, WindowPos Settings::*>;

// One entry of the key table. Names fit the table's 14-byte field with its
// terminating NUL.
struct SettingsKey {
  const char* name;
  uint16_t number;  // 1..45
  KeyForm form;
  uint16_t max_length;  // kText only
  SettingsMember member;
};

inline constexpr size_t kSettingsKeyCount = 45;
inline constexpr size_t kSettingsKeyNameSize = 14;

// The numbers of the keys whose values have rules of their own.
inline constexpr uint16_t kKeyNameFormat = 3;
inline constexpr uint16_t kKeyWindowPos = 18;
inline constexpr uint16_t kKeyExportWhat = 25;
inline constexpr uint16_t kKeyPrintWhat = 26;
inline constexpr uint16_t kKeyTick = 28;
inline constexpr uint16_t kKeyLayoutSnap = 35;
inline constexpr uint16_t kKeyMiddleMouse = 36;
inline constexpr uint16_t kKeyRightMouse = 37;
inline constexpr uint16_t kKeyVisibleTab = 39;
inline constexpr uint16_t kKeyVisibleSpace = 40;
inline constexpr uint16_t kKeyPilcrow = 41;

// The table, ascending by name without regard to case: the order in which
// the settings file is written.
std::span<const SettingsKey> SettingsKeys();

// Case-blind binary search of the table; null when no key has that name.
const SettingsKey* FindSettingsKey(std::string_view name);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_SETTINGS_KEYS_H_
