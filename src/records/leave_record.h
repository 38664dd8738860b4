#ifndef LEXORA_RECORDS_LEAVE_RECORD_H_
#define LEXORA_RECORDS_LEAVE_RECORD_H_

#include <span>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Whether db's current record was changed: its modified flag, or a field
// editor that reports a change.
bool RecordChanged(const engine::DatabaseState& db);

// Stores db's current record when it was changed and stays on it: fills
// the modification fields, expands the date keywords, validates (when
// asked), rewrites the record under the index lock and brings its index up
// to date. False when the record stays unsaved: validation refused it, the
// person answered No to the index lock, or the write failed (message 307;
// the stored record and its index are then as they were). Cancel at the
// index lock skips the save and returns true.
bool SaveCurrentRecord(shell::AppState& app, engine::DatabaseState& db,
                       bool validate);

// Leaves db's current record: saves it as SaveCurrentRecord does,
// remembers the field holding the caret, releases the record's lock and
// clears the record and its record-term set. False when the window must
// stay on the record; it is then kept as it is.
bool LeaveRecord(shell::AppState& app, engine::DatabaseState& db,
                 bool validate);

// Leaves the current record of each database without validation, in the
// order given (the windows' order from the active one). Each must have its
// files open.
void LeaveAllRecords(shell::AppState& app,
                     std::span<engine::DatabaseState* const> databases);

// Makes the engine and the hit list leave records through LeaveRecord:
// with validation, except when a database closes.
void InstallLeaveRecord(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_LEAVE_RECORD_H_
