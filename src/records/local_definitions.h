#ifndef LEXORA_RECORDS_LOCAL_DEFINITIONS_H_
#define LEXORA_RECORDS_LOCAL_DEFINITIONS_H_

#include <optional>
#include <string>
#include <string_view>

#include "records/definitions.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The definitions file beside a database: its path with the extension def.
std::string LocalDefinitionsPath(std::string_view database_path);

// On opening a database: reads its definitions file when there is one.
// Without one, or when it cannot be read (message shown), *local is left
// empty and the database uses the global definitions.
void LoadLocalDefinitions(shell::AppState& app, std::string_view database_path,
                          std::optional<Definitions>* local);

// On closing a database: changed local definitions that may be written are
// asked about (message 427) and written on Yes.
void SaveLocalDefinitionsOnClose(shell::AppState& app,
                                 std::string_view database_path,
                                 std::optional<Definitions>* local);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_LOCAL_DEFINITIONS_H_
