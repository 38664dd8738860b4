#ifndef LEXORA_ENGINE_RECORD_TEMPLATE_H_
#define LEXORA_ENGINE_RECORD_TEMPLATE_H_

#include <string>

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// A record template (.tem file): the database's header, then one record
// block at offset 64.

// Writes db's header and the block image the caller left in
// app.record_buffer (record_file.h), replacing the file whole
// (platform::OutputFile): a template that cannot be written leaves the old
// one as it was. Shows message 328 when the file cannot be created, 357
// when it cannot be written.
bool SaveTemplate(shell::AppState& app, DatabaseState& db,
                  const std::string& path);
// Reads the template's block and decodes it into db's current record. Any
// failure shows message 309 and clears the current record.
bool LoadTemplate(shell::AppState& app, DatabaseState& db,
                  const std::string& path);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_RECORD_TEMPLATE_H_
