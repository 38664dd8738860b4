#ifndef LEXORA_RECORDS_DOS_DEFINITIONS_H_
#define LEXORA_RECORDS_DOS_DEFINITIONS_H_

#include <string>
#include <vector>

#include "records/field_def.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The name of the definitions file of the DOS edition.
inline constexpr char kDosDefinitionsName[] = "lexora.def";

struct DosRecordType {
  std::string name;                 // normalised
  std::vector<std::string> fields;  // field names in order, normalised
};

// What a definitions file of the DOS edition defines.
struct DosDefinitions {
  // Each field name once, as a copy of `text` changed by the words after
  // the name.
  std::vector<FieldDef> fields;
  // In the file's order. Field names met before the first record type line
  // go to `Default`, which is left out when it received none.
  std::vector<DosRecordType> record_types;
};

// Parses the lines of such a file: a line that starts with the record
// character and a legal name starts a record type; any other line that is
// neither empty nor a comment starts with a field name of the current type.
DosDefinitions ParseDosDefinitions(shell::AppState& app,
                                   const std::vector<std::string>& lines,
                                   const FieldDef& text);

// Reads and parses the file at `path` through the text source reader;
// false after its message when the file cannot be read.
bool ReadDosDefinitions(shell::AppState& app, const std::string& path,
                        const FieldDef& text, DosDefinitions* definitions);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DOS_DEFINITIONS_H_
