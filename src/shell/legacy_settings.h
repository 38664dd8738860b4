#ifndef LEXORA_SHELL_LEGACY_SETTINGS_H_
#define LEXORA_SHELL_LEGACY_SETTINGS_H_

#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/settings.h"

namespace lexora::shell {

struct AppState;

// What a binary settings file of the earlier release converts into. Nothing
// of it reaches the process until the whole file has been read.
struct LegacyConversion {
  // The process's settings with the file's values in place.
  Settings settings;
  // The field types, legal names only, normalised, each once; "Text" is
  // always among them. The file's other bytes of a field definition are not
  // converted: every field type takes the default attributes.
  std::vector<std::string> field_names;
  // The record type lines; "Default=Text" when the file has none.
  std::vector<std::string> record_lines;
};

// True when `path` begins with the legacy file's mark. Shows nothing; for
// telling the binary file from a text settings file of the same name.
bool IsLegacySettingsFile(platform::Files& files, const std::string& path);

// Reads the legacy file at `path`. A file without the mark (or missing)
// shows message 309, a file that ends early or whose counts and lengths
// reach past its end shows 356, memory exhausted shows 304; each with false
// and `out` not to be used.
bool ReadLegacySettings(AppState& app, const std::string& path,
                        LegacyConversion* out);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_LEGACY_SETTINGS_H_
