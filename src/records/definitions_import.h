#ifndef LEXORA_RECORDS_DEFINITIONS_IMPORT_H_
#define LEXORA_RECORDS_DEFINITIONS_IMPORT_H_

#include <string>
#include <string_view>
#include <vector>

#include "records/field_def.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The kind of file an import reads, by the chosen file's name.
enum class DefinitionsSource { kDbase, kDefinitions, kDosDefinitions };
DefinitionsSource SourceKind(std::string_view path);

// Adds the field types of `path` to a dialog's list. A name already listed
// asks message 428: Yes replaces, Yes to all replaces from then on without
// asking, No keeps the listed one, Cancel stops. False when the file could
// not be read (message shown) or the import was stopped.
bool ImportFieldTypes(shell::AppState& app, const std::string& path,
                      std::vector<FieldDef>* list);

// The same for record types: lines of the record type list.
bool ImportRecordTypes(shell::AppState& app, const std::string& path,
                       std::vector<std::string>* list);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DEFINITIONS_IMPORT_H_
