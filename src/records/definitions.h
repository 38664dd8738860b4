#ifndef LEXORA_RECORDS_DEFINITIONS_H_
#define LEXORA_RECORDS_DEFINITIONS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/field_def.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// A record type never lists more fields than this.
inline constexpr size_t kMaxRecordFields = 160;

// One set of definitions, global or local to a database: the field type
// table in definition order and the record type list, one line per type
// ("Name field field ..." or "Name=field ...").
struct Definitions {
  std::vector<FieldDef> fields;
  std::vector<std::string> record_types;
  // The definitions file is write-protected: the definitions are shown but
  // never changed or saved.
  bool read_only = false;
  // Checksum of both tables when loaded or last saved.
  uint32_t checksum = 0;
  // Which sections the definitions file had; a database uses its local
  // definitions only when both were there.
  bool fields_found = false;
  bool records_found = false;
  // While the table is in use (PrepareTable): the distinct fonts, a field's
  // font_handle being its index + 1, and the word-file attributes taken
  // from field types whose files could not be opened, by field id. Neither
  // is saved, and the attributes count as held for the checksum and the
  // file.
  std::vector<FontDesc> fonts;
  std::vector<std::pair<uint16_t, uint16_t>> cleared_attributes;
};

// The built-in definitions: `Text` alone, and "Default=Text".
Definitions DefaultDefinitions();

// Appends `Text` when the table lacks it.
void EnsureTextField(std::vector<FieldDef>* fields);

// The attributes of `def` as the definitions hold them, with any that
// PrepareTable took away while its word file was missing.
uint16_t HeldAttributes(const Definitions& defs, const FieldDef& def);

// Checksum32 over the saved properties of every field type, then over the
// record type lines, each ended by a zero byte, and the empty line closing
// the list.
uint32_t DefinitionsChecksum(const Definitions& defs);

inline bool DefinitionsChanged(const Definitions& defs) {
  return DefinitionsChecksum(defs) != defs.checksum;
}

// The definitions in force for a database: its local ones when it has a
// complete set, else the global ones. `local` may be null.
const Definitions& ActiveDefinitions(const shell::AppState& app,
                                     const Definitions* local);
Definitions& ActiveDefinitions(shell::AppState& app, Definitions* local);
// The same for a database's own definitions; `db` may be null.
const Definitions& ActiveDefinitions(const shell::AppState& app,
                                     const engine::DatabaseState* db);
Definitions& ActiveDefinitions(shell::AppState& app, engine::DatabaseState* db);
// Without a database: the global definitions.
const Definitions& ActiveDefinitions(const shell::AppState& app,
                                     std::nullptr_t);
Definitions& ActiveDefinitions(shell::AppState& app, std::nullptr_t);

// The definition with that id, or `Text`'s when there is none.
FieldDef FindFieldDef(const Definitions& defs, uint16_t id);
// The definition of that name (case-blind), or none.
std::optional<FieldDef> FindFieldDefByName(const Definitions& defs,
                                           std::string_view name);
// Index into defs.fields, or -1.
int FieldIndexById(const std::vector<FieldDef>& fields, uint16_t id);

// The list line of a record type, or none.
std::optional<std::string> RecordTypeFields(const Definitions& defs,
                                            std::string_view record_type);
// The field type names a record type line lists after its type name.
std::vector<std::string> RecordLineFields(std::string_view line);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DEFINITIONS_H_
