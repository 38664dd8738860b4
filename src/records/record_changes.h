#ifndef LEXORA_RECORDS_RECORD_CHANGES_H_
#define LEXORA_RECORDS_RECORD_CHANGES_H_

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

struct FieldSlot;

// The field that holds the caret while db shows a record; null when no
// record or no field is current, and the edit commands then do nothing.
FieldSlot* CurrentFieldSlot(engine::DatabaseState& db);

// The current field of the active database while its text may change (the
// record takes changes and the field is not read-only), its index left in
// *index; null otherwise.
FieldSlot* ChangeableActiveField(shell::AppState& app, int* index);

// Whether the current record of db takes changes: the database can be
// changed and no other user holds the record.
bool RecordTakesChanges(const shell::AppState& app,
                        const engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_CHANGES_H_
