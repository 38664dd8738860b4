#ifndef LEXORA_RECORDS_SHOWN_RECORD_H_
#define LEXORA_RECORDS_SHOWN_RECORD_H_

#include <cstdint>
#include <optional>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Whether db shows a record: one with fields or a record type (every record
// the system makes has a type).
bool HasCurrentRecord(const engine::DatabaseState& db);

// The number of the record at the hit list's position, when there is one.
std::optional<uint32_t> CurrentRecordNumber(const engine::DatabaseState& db);

// Shows the record at the hit list's position again, through
// app.show_record when the hit list work installed it; otherwise it is
// loaded as the current record with its record-term set and record lock.
// Nothing is shown for an empty hit list.
void ShowCurrentRecord(shell::AppState& app, engine::DatabaseState& db);

// Puts a new or restored record `number` into the hit list (at its place
// in record-number order, or at the end of a sorted list) and moves the
// position onto it.
void AddToHitList(engine::DatabaseState& db, uint32_t number);
// Takes `number` out of the hit list and the marks, keeping the position
// on the record that followed it (or the last one).
void DropFromHitList(engine::DatabaseState& db, uint32_t number);

// Whether the field at `index` shows something other than its stored text
// (a picture or a derived text), or may not be edited: the field commands
// leave such fields alone.
bool IsFixedField(const engine::DatabaseState& db, int index);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_SHOWN_RECORD_H_
