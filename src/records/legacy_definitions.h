#ifndef LEXORA_RECORDS_LEGACY_DEFINITIONS_H_
#define LEXORA_RECORDS_LEGACY_DEFINITIONS_H_

#include <string>

#include "shell/legacy_settings.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The binary settings file of the earlier release held the field and
// record types beside the settings; converting it writes them as a
// definitions file, which is the records' own format.

inline constexpr char kLegacyDefinitionsName[] = "qlex.def";

// The converted definitions in the definitions file format: section
// "[records]", an empty line, section "[fields]"; lines end with CR LF.
std::string LegacyDefinitionsText(const shell::LegacyConversion& conversion);

// Reads the legacy file; on success writes the definitions to qlex.def in
// its directory, puts the settings in use and writes them with
// WriteSettings, and, when both were written, deletes the legacy file
// (logging message 562 under Messages). False, with nothing changed, when
// the file could not be read (one message shown).
bool ConvertLegacySettings(shell::AppState& app, const std::string& path);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_LEGACY_DEFINITIONS_H_
