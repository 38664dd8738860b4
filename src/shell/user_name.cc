/*
 * Reads system.ini again on every call and falls back to the login name when the directory is
 * unset, the file cannot be read, or the key is missing or empty.
 */
#include "shell/user_name.h"

#include <optional>

#include "shell/app_state.h"
#include "shell/file_text.h"
#include "shell/paths.h"
#include "shell/profile.h"

namespace lexora::shell {

std::string UserName(AppState& app) {
  std::string text;
  if (!app.settings_directory.empty() &&
      ReadFileText(*app.platform.files,
                   JoinPath(app.settings_directory, "system.ini"),
                   &text) == ReadResult::kRead) {
    std::optional<std::string> name = Profile(text).Get("network", "username");
    if (name.has_value() && !name->empty()) return *name;
  }
  return app.environment.login_name;
}

}  // namespace lexora::shell
