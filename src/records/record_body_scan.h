#ifndef LEXORA_RECORDS_RECORD_BODY_SCAN_H_
#define LEXORA_RECORDS_RECORD_BODY_SCAN_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// One field of a scanned body with the text its slot would keep.
struct ScannedField {
  uint16_t id = 0;
  uint16_t type = 0;  // as stored, without the encrypted bit
  std::string text;
};

enum class BodyScan {
  kRead,
  kFailed,      // LoadRecordBody would fail on the body
  kNeedsSlots,  // only loading can tell: the body holds more fields than a
                // record can, and loading shows a message for them
};

// Reads the block image in app.record_buffer field by field, without making
// slots, and gives for each field that `wanted` takes (by id and type) the
// text FieldSlot::StoredText would return after LoadRecordBody with the
// definitions in force for db: typed values formatted, a field's case rule
// applied, soft line ends dropped, but the stored text of a field that
// shows a derived one. The other fields are only stepped over.
BodyScan ScanRecordBody(shell::AppState& app, engine::DatabaseState& db,
                        const std::function<bool(uint16_t, uint16_t)>& wanted,
                        std::vector<ScannedField>* fields);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_BODY_SCAN_H_
