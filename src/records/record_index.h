#ifndef LEXORA_RECORDS_RECORD_INDEX_H_
#define LEXORA_RECORDS_RECORD_INDEX_H_

#include <cstdint>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
class KeySet;
}  // namespace lexora::engine

namespace lexora::records {

// Keeping the term index in step with the records.
//
// In shared mode each of these runs while the index lock is held; the
// caller takes it (and holds the record's lock byte), these functions do
// not. A key that cannot be added or removed does not stop the others; the
// term index and the occurrence lists log why, and the record is reported
// once with message 327 (indexing, updating) or 332 (unindexing). The
// stored record is never touched.

// Makes record `number` hold every key of db's current record, which was
// just stored under that number. The caller builds the record-term set
// afterwards when it goes on showing the record.
bool IndexRecord(shell::AppState& app, engine::DatabaseState& db,
                 uint32_t number);
// As IndexRecord, the keys gathered in `terms`, which a caller indexing
// many records keeps from one to the next so that its room is made once.
// Whatever it held is dropped first.
bool IndexRecord(shell::AppState& app, engine::DatabaseState& db,
                 uint32_t number, engine::KeySet& terms);

// Takes record `number` out of every term of the record-term set
// (db.old_keys), which the caller built from the record before deleting it.
bool UnindexRecord(shell::AppState& app, engine::DatabaseState& db,
                   uint32_t number);

// Brings record `number`'s index from the record-term set to the keys of
// db's current record, just rewritten under that number: only the keys that
// were added or dropped are written. The record-term set then holds the
// keys of the record as now indexed (the caller may empty it).
bool UpdateRecordIndex(shell::AppState& app, engine::DatabaseState& db,
                       uint32_t number);

// Makes the record-term set the keys of db's current record, as a record of
// a changeable database is shown.
void BuildOldKeys(shell::AppState& app, engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_INDEX_H_
