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

inline constexpr char kLegacyDefinitionsName[] = "qlex.def";

// True when `path` begins with the legacy file's mark. Shows nothing; for
// telling the binary file from a text settings file of the same name.
bool IsLegacySettingsFile(platform::Files& files, const std::string& path);

// Reads the legacy file at `path`. A file without the mark (or missing)
// shows message 309, a file that ends early or whose counts and lengths
// reach past its end shows 356, memory exhausted shows 304; each with false
// and `out` not to be used.
bool ReadLegacySettings(AppState& app, const std::string& path,
                        LegacyConversion* out);

// The converted definitions in the definitions file format: section
// "[records]", an empty line, section "[fields]"; lines end with CR LF.
std::string LegacyDefinitionsText(const LegacyConversion& conversion);

// Reads the legacy file; on success writes the definitions to qlex.def in
// its directory, puts the settings in use and writes them with
// WriteSettings, and, when both were written, deletes the legacy file
// (logging message 562 under Messages). False, with nothing changed, when
// the file could not be read (one message shown).
bool ConvertLegacySettings(AppState& app, const std::string& path);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_LEGACY_SETTINGS_H_
