#ifndef LEXORA_RECORDS_CREATE_RECORD_H_
#define LEXORA_RECORDS_CREATE_RECORD_H_

#include <cstdint>
#include <string_view>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// A database never holds more records than this.
inline constexpr int64_t kMaxRecordCount = 16300;
// ViewFlags: empty fields are not shown.
inline constexpr uint32_t kViewHideEmptyFields = 0x0800;
// RecordFlags: every new record gets an invented name.
inline constexpr uint32_t kRecordAutoneologize = 0x0001;

// Makes a new record the current record of db, which has none (its record
// was left): of the record type `name`, with one field per name of its
// line in the record type list, or, when `name` holds a ".", as the record
// of that template file. The record is stored at once with its creation
// fields and default contents, indexed, added to the hit list and made
// current; with Autoneologize it also gets an invented name (and is
// marked modified). Refused: an illegal name (323), the record limit (326),
// a template that cannot be loaded (309), a type without a line (silently),
// a database that cannot be changed (silently); the hit list's record is
// then shown again.
bool CreateRecordOfType(shell::AppState& app, engine::DatabaseState& db,
                        std::string_view name);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CREATE_RECORD_H_
