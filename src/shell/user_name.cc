#include "shell/user_name.h"

#include <string_view>

#include "shell/app_state.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::shell {
namespace {

// system.ini is small; anything beyond this is not a settings file.
constexpr uint64_t kMaxProfileSize = 1 << 20;

bool ReadProfile(platform::Files& files, const std::string& path,
                 std::string* text) {
  platform::FileInfo info = files.Stat(path);
  if (!info.exists || info.is_directory || info.size > kMaxProfileSize) {
    return false;
  }
  return platform::ReadWholeFile(files, path, text);
}

// The value of `key` in `section` of profile text: section and key names
// compared without regard to case, blanks around the value dropped, and one
// pair of enclosing double quotes taken off.
std::string ProfileValue(std::string_view text, std::string_view section,
                         std::string_view key) {
  bool in_section = false;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = TrimWhiteSpace(text.substr(i, end - i));
    i = end + 1;
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      std::string_view name = line.substr(1, close == std::string_view::npos
                                                 ? std::string_view::npos
                                                 : close - 1);
      in_section = EqualsNoCase(TrimWhiteSpace(name), section);
      continue;
    }
    if (!in_section) continue;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    if (!EqualsNoCase(TrimWhiteSpace(line.substr(0, equals)), key)) continue;
    std::string_view value = TrimWhiteSpace(line.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
  }
  return std::string();
}

}  // namespace

std::string UserName(AppState& app) {
  std::string text;
  if (!app.settings_directory.empty() &&
      ReadProfile(*app.platform.files,
                  JoinPath(app.settings_directory, "system.ini"), &text)) {
    std::string name = ProfileValue(text, "network", "username");
    if (!name.empty()) return name;
  }
  return app.environment.login_name;
}

}  // namespace lexora::shell
