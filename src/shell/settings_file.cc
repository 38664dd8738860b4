/*
 * Carries Settings to and from the ini file, with the key table driving both directions. Reading
 * loads a Profile and hands each value it finds to ApplySettingValue; writing turns each member
 * back into text with SettingValueText and replaces the file at the end. Both switch on the key's
 * form, which decides the pointer type taken from the key's variant, so form and member must
 * agree. A refused value leaves its setting alone, so whatever Settings held before the read
 * serves as the default.
 */
#include "shell/settings_file.h"

#include <array>
#include <cstdint>
#include <limits>

#include "shell/app_state.h"
#include "shell/format.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::shell {

namespace {

// Beyond any range a key accepts; keeps overlong digit strings from
// wrapping round into a valid value.
constexpr int64_t kSaturated = int64_t{1} << 40;

// Reads an optional minus, then decimal digits or hexadecimal digits after
// "0x"; what follows the digits is ignored, as the old reader did. False
// when there are no digits, so that a value of garbage leaves the setting
// as it was rather than making it 0.
bool ParseValueNumber(std::string_view text, int64_t* value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  int64_t v = 0;
  bool digits = false;
  if (i + 1 < text.size() && text[i] == '0' &&
      (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    for (size_t j = i + 2; j < text.size(); ++j) {
      char c = text[j];
      int d;
      if (c >= '0' && c <= '9') {
        d = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        d = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        d = c - 'A' + 10;
      } else {
        break;
      }
      // The test comes before the multiplication, so v stays below 16 times 2^40 and cannot
      // overflow 64 bits. Digits past that point keep it at kSaturated, which every caller's range
      // refuses.
      v = v < kSaturated ? v * 16 + d : kSaturated;
      digits = true;
    }
  }
  // "0x" without hexadecimal digits is the decimal 0 it begins with.
  if (!digits) {
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      v = v < kSaturated ? v * 10 + (text[i] - '0') : kSaturated;
      digits = true;
    }
  }
  if (!digits) return false;
  *value = negative ? -v : v;
  return true;
}

// May store a number in *value and still return false, so callers use it only on true. "65537" for
// a 16-bit key is stored as 65537 and refused, where a plain cast would have made it 1.
bool ParseInRange(std::string_view text, int64_t low, int64_t high,
                  int64_t* value) {
  return ParseValueNumber(text, value) && *value >= low && *value <= high;
}

// Takes the first four tokens and ignores the rest. With only 10, 20 and 640 present the fourth
// number stays 0, and MakeWindowPos then leaves the height unset.
WindowPos ParseWindowPos(std::string_view value, char list_separator) {
  std::array<int, 4> numbers = {0, 0, 0, 0};
  size_t i = 0;
  for (int& number : numbers) {
    while (i < value.size() && IsTokenSeparator(value[i], list_separator)) {
      ++i;
    }
    // At the end of the text start equals the size, which substr accepts; the empty piece has no
    // digits and the number keeps its 0.
    size_t start = i;
    while (i < value.size() && !IsTokenSeparator(value[i], list_separator)) {
      ++i;
    }
    int64_t v;
    // A missing or unreadable number counts as 0, as an unset one.
    if (ParseInRange(value.substr(start, i - start),
                     std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max(), &v)) {
      number = static_cast<int>(v);
    }
  }
  return MakeWindowPos(numbers[0], numbers[1], numbers[2], numbers[3]);
}

}  // namespace

// The test for four zeros looks at the numbers before they are clamped: -1 0 0 0 gives a set
// position of 0, 0, while 0 0 0 0 gives no position at all. Likewise -8 -8 800 0 becomes left 0,
// top 0, width 800 and no height.
WindowPos MakeWindowPos(int left, int top, int width, int height) {
  WindowPos pos;
  if (left == 0 && top == 0 && width == 0 && height == 0) return pos;
  pos.left = left < 0 ? 0 : left;
  pos.top = top < 0 ? 0 : top;
  if (width > 0) pos.width = width;
  if (height > 0) pos.height = height;
  return pos;
}

std::string SettingsFilePath(const AppState& app) {
  return JoinPath(app.settings_directory, kSettingsFileName);
}

// Each std::get below would throw if the key's member were not of its form's type; the
// compile-time check on the key table rules that out for its rows.
bool ApplySettingValue(const SettingsKey& key, std::string_view value,
                       char list_separator, Settings* settings) {
  // Refusing empty text for every form also guarantees that kChar has a first character to take.
  if (value.empty()) return false;
  int64_t v;
  switch (key.form) {
    case KeyForm::kFlags:
      if (!ParseInRange(value, 0, 0xFFFFFFFF, &v)) return false;
      settings->*std::get<uint32_t Settings::*>(key.member) =
          static_cast<uint32_t>(v);
      return true;
    case KeyForm::kNumber:
      if (!ParseInRange(value, 0, 0xFFFF, &v)) return false;
      // A snap grid of 1 to 3 pixels is refused wherever it is set.
      if (key.number == kKeyLayoutSnap && v >= 1 && v <= 3) return false;
      settings->*std::get<uint16_t Settings::*>(key.member) =
          static_cast<uint16_t>(v);
      return true;
    case KeyForm::kSigned:
      if (!ParseInRange(value, -32768, 32767, &v)) return false;
      settings->*std::get<int16_t Settings::*>(key.member) =
          static_cast<int16_t>(v);
      return true;
    case KeyForm::kChar:
      settings->*std::get<char Settings::*>(key.member) = value.front();
      return true;
    case KeyForm::kText:
      // Overlong text is cut, not refused: "inches" for Units, whose limit is 4, is stored as
      // "inch".
      settings->*std::get<std::string Settings::*>(key.member) =
          std::string(value.substr(0, key.max_length));
      return true;
    case KeyForm::kCommand:
      settings->*std::get<std::optional<std::string> Settings::*>(key.member) =
          std::string(value);
      return true;
    case KeyForm::kWindowPos:
      // This form accepts any text that is not empty. One without a readable number counts as four
      // zeros and so clears the placement.
      settings->*std::get<WindowPos Settings::*>(key.member) =
          ParseWindowPos(value, list_separator);
      return true;
  }
  return false;
}

void ApplySettingsProfile(const Profile& profile, char list_separator,
                          Settings* settings) {
  for (const SettingsKey& key : SettingsKeys()) {
    std::optional<std::string> value = profile.Get(kOptionsSection, key.name);
    if (value) ApplySettingValue(key, *value, list_separator, settings);
  }
  // Unlike the options, an absent path empties its slot, so the list mirrors the file. Keys count
  // from 1: slot 0 is key "1".
  for (size_t i = 0; i < settings->mru_files.size(); ++i) {
    std::optional<std::string> path =
        profile.Get(kFilesSection, std::to_string(i + 1));
    settings->mru_files[i] = path.value_or(std::string());
  }
}

std::string SettingValueText(const SettingsKey& key, const Settings& settings,
                             const std::optional<FrameRectangle>& frame) {
  switch (key.form) {
    // Flags are written in decimal even if they were read as hexadecimal: 0x1A9 comes back as 425.
    case KeyForm::kFlags:
      return FormatText("%lu",
                        {settings.*std::get<uint32_t Settings::*>(key.member)});
    case KeyForm::kNumber:
      return FormatText(
          "%u", {static_cast<unsigned>(
                    settings.*std::get<uint16_t Settings::*>(key.member))});
    case KeyForm::kSigned:
      return FormatText(
          "%d", {static_cast<int>(settings.*
                                  std::get<int16_t Settings::*>(key.member))});
    case KeyForm::kChar: {
      char c = settings.*std::get<char Settings::*>(key.member);
      return c == '\0' ? std::string() : std::string(1, c);
    }
    case KeyForm::kText:
      return settings.*std::get<std::string Settings::*>(key.member);
    case KeyForm::kCommand:
      return (settings.*
              std::get<std::optional<std::string> Settings::*>(key.member))
          .value_or(std::string());
    case KeyForm::kWindowPos: {
      // r starts with FrameRectangle's defaults, which stand in for unset members: a placement
      // with only left 5 and top 7 is written as "5 7 640 480".
      FrameRectangle r;
      if (frame) {
        r = *frame;
      } else {
        // Without a frame the placement read at start-up is kept, so that a
        // run without windows does not lose the desktop's placement.
        const WindowPos& pos =
            settings.*std::get<WindowPos Settings::*>(key.member);
        r.left = pos.left.value_or(r.left);
        r.top = pos.top.value_or(r.top);
        r.width = pos.width.value_or(r.width);
        r.height = pos.height.value_or(r.height);
      }
      return FormatText("%d %d %d %d", {r.left, r.top, r.width, r.height});
    }
  }
  return std::string();
}

// The settings directory and the country settings must be in place before this call, as they
// supply the path and the list separator.
bool ReadSettings(AppState& app) {
  ProfileFile file(*app.platform.files, SettingsFilePath(app));
  if (!file.Load() || !file.found()) {
    LogExtended(app, kExtSettingsMissing);
    return false;
  }
  ApplySettingsProfile(file.profile(), app.country.list_separator(),
                       &app.settings);
  return true;
}

bool WriteSettings(AppState& app, const std::optional<FrameRectangle>& frame) {
  ProfileFile file(*app.platform.files, SettingsFilePath(app));
  // A file that cannot be read makes every write below fail, each logged.
  file.Load();
  bool ok = true;
  // Records a failure in ok and returns normally, so one bad key does not keep the later ones from
  // being written.
  auto write = [&](const char* section, std::string_view key,
                   const std::string& value) {
    if (!file.Write(section, key, value)) {
      LogExtended(app, kExtSettingWriteFailed);
      ok = false;
    }
  };
  for (const SettingsKey& key : SettingsKeys()) {
    write(kOptionsSection, key.name,
          SettingValueText(key, app.settings, frame));
  }
  // Empty slots are written too; skipping them would leave the paths loaded from the old file in
  // place.
  for (size_t i = 0; i < app.settings.mru_files.size(); ++i) {
    write(kFilesSection, std::to_string(i + 1), app.settings.mru_files[i]);
  }
  if (!file.Flush()) {
    LogExtended(app, kExtSettingWriteFailed);
    ok = false;
  }
  return ok;
}

}  // namespace lexora::shell
