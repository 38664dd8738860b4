#ifndef LEXORA_RECORDS_RECORD_VIEW_SHOW_H_
#define LEXORA_RECORDS_RECORD_VIEW_SHOW_H_

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// Shows the record at db's hit-list position: locks it in shared mode,
// loads it, builds its record-term set when the database may be changed,
// focuses its first field in display order and lays it out, then moves the
// focus to the remembered field when the record has it elsewhere than in
// its first slot. A record without fields leaves the field area empty and
// unscrolled. False when the record could not be loaded (the engine has
// said why); an empty hit list shows nothing and is no failure.
bool ShowRecord(shell::AppState& app, engine::DatabaseState& db);

// Every database window shows its current record again, the active one
// first.
void ShowAllRecords(shell::AppState& app);

// Makes the hit lists show their records through ShowRecord.
void InstallRecordView(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_SHOW_H_
