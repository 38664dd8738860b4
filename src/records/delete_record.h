#ifndef LEXORA_RECORDS_DELETE_RECORD_H_
#define LEXORA_RECORDS_DELETE_RECORD_H_

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Erases db's current record: takes its name out of its kin (through
// app.remove_from_kin), leaves it without validation, loads it again,
// removes its index entries, frees its space into the deleted records and
// drops it from the hit list and the marks; the record now at the hit
// list's position is shown. A record another user holds, or one of a
// database that cannot be changed, is not deleted.
bool DeleteCurrentRecord(shell::AppState& app, engine::DatabaseState& db);
// The same without showing a record afterwards, for callers that delete
// several and show one at the end.
bool DeleteShownRecord(shell::AppState& app, engine::DatabaseState& db);

// After message 434 (Yes): deletes the records of the hit list from its
// start, one by one, with progress "Deleting %ld" and Stop.
void DeleteHitList(shell::AppState& app, engine::DatabaseState& db);

// Brings back the deleted record of free-space entry `index` as a record of
// the database, adds it to the hit list and shows it, marked modified so
// that leaving it stores and indexes it again; a record with kin is named
// in them again through app.rename_in_kin. Refused at the record limit
// (326) and when the current record cannot be left.
bool RestoreDeletedRecord(shell::AppState& app, engine::DatabaseState& db,
                          int index);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DELETE_RECORD_H_
