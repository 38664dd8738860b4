#ifndef LEXORA_ENGINE_CURRENT_RECORD_H_
#define LEXORA_ENGINE_CURRENT_RECORD_H_

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// Where the record structure work plugs in.
//
// DecodeCurrentRecord turns the block that ReadRecordBlock left in
// app.record_buffer (its header in native byte order, then length - 8 body
// bytes) into db's current record, with the definitions in force. It shows
// nothing on failure but the log's entry: LoadRecord's caller and
// LoadTemplate report. Without a decoder installed in app.decode_record the
// record stays as that block image and this only succeeds.
bool DecodeCurrentRecord(shell::AppState& app, DatabaseState& db);
// Leaves db with no current record.
void ClearCurrentRecord(DatabaseState& db);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_CURRENT_RECORD_H_
