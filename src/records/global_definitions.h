#ifndef LEXORA_RECORDS_GLOBAL_DEFINITIONS_H_
#define LEXORA_RECORDS_GLOBAL_DEFINITIONS_H_

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// Reads app.definitions_file into the global definitions. When it cannot be
// read (message shown) the built-in defaults stay.
void LoadGlobalDefinitions(shell::AppState& app);

// At the end: when the global definitions changed and may be written, asks
// message 459 and writes them on Yes.
void SaveGlobalDefinitionsOnExit(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_GLOBAL_DEFINITIONS_H_
