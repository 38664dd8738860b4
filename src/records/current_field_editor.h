#ifndef LEXORA_RECORDS_CURRENT_FIELD_EDITOR_H_
#define LEXORA_RECORDS_CURRENT_FIELD_EDITOR_H_

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

struct FieldSlot;

// The field the edit commands act on: the current field of the active
// database's shown record. None without a database, a record or a field.
FieldSlot* CurrentEditField(shell::AppState& app);
// Its database (the active one), when CurrentEditField has a field.
engine::DatabaseState* CurrentEditDatabase(shell::AppState& app);

// A command's "select" argument (argument `slot`): non-zero extends the
// selection; without it, `fallback`.
bool SelectArgument(shell::AppState& app, int slot, bool fallback);
// A command's "count" argument (argument `slot`), `fallback` without it.
int CountArgument(shell::AppState& app, int slot, int fallback);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CURRENT_FIELD_EDITOR_H_
