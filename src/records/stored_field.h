#ifndef LEXORA_RECORDS_STORED_FIELD_H_
#define LEXORA_RECORDS_STORED_FIELD_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Reads one field of stored record `number` straight from the file, leaving
// the current record and the record buffer alone. `name` is a field type
// name (the first field of its id), "(First)", "(Type)" or "(Name)". The
// text is cut to `max_length` bytes; `convert` turns typed values into
// text, else the stored data comes back raw. Encrypted fields stay
// scrambled. None when the record cannot be read or has no such field.
std::optional<std::string> ReadStoredField(shell::AppState& app,
                                           engine::DatabaseState& db,
                                           int64_t number,
                                           std::string_view name,
                                           size_t max_length, bool convert);
// The same for the block at `offset`, whether or not a record number leads
// to it (a deleted block's first field, for the undelete list).
std::optional<std::string> ReadStoredFieldAt(shell::AppState& app,
                                             engine::DatabaseState& db,
                                             int64_t offset,
                                             std::string_view name,
                                             size_t max_length, bool convert);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_STORED_FIELD_H_
