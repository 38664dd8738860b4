/*
 * Splits a binary settings file into a definitions file beside it and the program's own settings.
 * ConvertLegacySettings reads it, has LegacyDefinitionsText render the types, and attempts both
 * writes before deciding whether the source may go.
 */
#include "records/legacy_definitions.h"

#include <utility>

#include "platform/files.h"
#include "records/definitions_file.h"
#include "records/field_def.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "shell/settings_file.h"

namespace lexora::records {

std::string LegacyDefinitionsText(const shell::LegacyConversion& conversion) {
  Definitions defs;
  defs.record_types = conversion.record_lines;
  for (const std::string& name : conversion.field_names) {
    // Only names are taken from the old fields; their other properties come from TextFieldDef.
    defs.fields.push_back(FieldDefLike(TextFieldDef(), name));
  }
  return DefinitionsText(defs);
}

bool ConvertLegacySettings(shell::AppState& app, const std::string& path) {
  shell::LegacyConversion conversion;
  if (!shell::ReadLegacySettings(app, path, &conversion)) return false;
  platform::Files& files = *app.platform.files;
  const std::string definitions =
      shell::JoinPath(shell::DirectoryPart(path), kLegacyDefinitionsName);
  bool definitions_written = platform::WriteWholeFile(
      files, definitions, LegacyDefinitionsText(conversion));
  // The settings are in use from here on, even if a write fails. A failure still returns true but
  // keeps the legacy file.
  app.settings = std::move(conversion.settings);
  bool settings_written = shell::WriteSettings(app);
  // The legacy file goes only once what it held is on disk elsewhere.
  if (definitions_written && settings_written && files.Exists(definitions)) {
    shell::LogEvent(app, shell::kLogMessages, shell::kLineDeleting, {path});
    files.Remove(path);
  }
  return true;
}

}  // namespace lexora::records
