#ifndef LEXORA_RECORDS_RECORD_BODY_H_
#define LEXORA_RECORDS_RECORD_BODY_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/current_record.h"
#include "records/definitions.h"
#include "records/value_key.h"
#include "records/value_settings.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// The byte form of a record's contents, little-endian throughout:
//   0  2  0 (the record file puts its own word there)
//   2  4  the size bound, an upper bound of the content
//   6  2  entry count: fields + 1
//   8     field entries in stored order, then the trailer entry
// An entry is id (2), type word (2), data length n (2) and n data bytes.
// Text kinds store their text; typed kinds the six bytes of their value key.
// The trailer has id 0 and type 0; its data is the record type, record name,
// parents and children, each terminated and written only when not empty,
// except that empty parents before children are a lone 0 byte that the
// trailer's length does not count.

// The most bytes of text an entry holds: a longer text is cut to it when
// the body is built.
inline constexpr size_t kMaxStoredText = 0xFFFF;

// The value a typed field holds, in its stored form (slot 0): the key it was
// loaded with while its text is unchanged, else its text after leading
// white space parsed. An empty key when the text is empty, begins with "="
// (which keeps a field out of the index) or is no value. The
// body and the index both take a field's value from here.
ValueKey StoredValueKey(const ValueSettings& settings, const FieldSlot& slot);

// Whether storing the field leaves it empty though its text is not: a
// typed field whose text holds more than white space and gives no value.
bool LosesTextWhenStored(const ValueSettings& settings, const FieldSlot& slot);

// The length BuildRecordBody writes at offset 2.
uint32_t RecordBodySizeBound(shell::AppState& app,
                             const engine::DatabaseState& db);

// Encodes db's current record into app.record_buffer as a block image for
// the record file. Returns the size bound, or 0 when the buffer cannot
// hold it.
uint32_t BuildRecordBody(shell::AppState& app, const engine::DatabaseState& db);

// The editor style a field's definition implies, before anything the loaded
// text adds.
uint16_t EditorStyle(const FieldDef& def, bool read_only_database);

// Makes slot `index` (the next one) for a field of `id` from `defs`, with
// its editor set up as the definition says: style, tab width, font (not in
// draft view), length limit (not while values are formatted for sorting),
// format template and the database's word-break characters. Shows message
// 314 when the record is full.
bool CreateFieldSlot(shell::AppState& app, engine::DatabaseState& db,
                     const Definitions& defs, size_t index, uint16_t id);
// The same with the definitions in force for db.
bool CreateFieldSlot(shell::AppState& app, engine::DatabaseState& db,
                     size_t index, uint16_t id);

// Decodes the block image in app.record_buffer into db's current record,
// replacing it. `foreign` bodies have byte-swapped entry headers and
// Macintosh text. A body whose data runs past its end logs extended
// message 85 and fails; what was valid before it stays loaded.
bool LoadRecordBody(shell::AppState& app, engine::DatabaseState& db,
                    const Definitions& defs, bool foreign);
// The same with the definitions in force for db.
bool LoadRecordBody(shell::AppState& app, engine::DatabaseState& db,
                    bool foreign);

// The decoder of the record file (AppState::decode_record): the body in the
// RecordBuffer into db's current record, with the definitions in force.
bool DecodeStoredRecord(shell::AppState& app, engine::DatabaseState& db);
// Makes the record file decode bodies through DecodeStoredRecord, and gives
// the engine the rest of what it needs to know of bodies: building one,
// indexing it and reading one stored field.
void InstallRecordDecoder(shell::AppState& app);

// Scrambles (or unscrambles) the data of an encrypted field in place.
void ScrambleFieldData(std::string* data);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_BODY_H_
