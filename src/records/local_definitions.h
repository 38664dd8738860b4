#ifndef LEXORA_RECORDS_LOCAL_DEFINITIONS_H_
#define LEXORA_RECORDS_LOCAL_DEFINITIONS_H_

#include <optional>
#include <string>
#include <string_view>

#include "records/definitions.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {
struct DatabaseState;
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

// When a database window opens: reads the definitions file beside db
// (LocalDefinitionsPath of db.path) into db.local_definitions, with its
// read-only flag and checksum. When the file has both its sections the
// definitions are put in use (fonts, word files from the database's
// directory) and ActiveDefinitions gives them for db from then on;
// otherwise, or without a readable file, db uses the global definitions.
// A file that exists but cannot be read shows message 300.
void LoadLocalDefinitions(shell::AppState& app, engine::DatabaseState& db);

// When a database window closes: local definitions that are not read-only
// and whose checksum differs from the one taken when they were read are
// asked about (message 427 with the database's path, Yes and No), and Yes
// writes them to their file. Nothing is asked otherwise.
void SaveLocalDefinitionsIfChanged(shell::AppState& app,
                                   engine::DatabaseState& db);

// When a database is created with local definitions asked for: writes the
// global definitions file, as it stands, beside the new database (the
// global definitions as held when there is no such file). False after
// message 328 when it cannot be written.
bool CreateLocalDefinitions(shell::AppState& app, engine::DatabaseState& db);
// Makes new databases get their definitions through CreateLocalDefinitions.
void InstallLocalDefinitionsMaker(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_LOCAL_DEFINITIONS_H_
