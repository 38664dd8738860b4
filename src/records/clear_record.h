#ifndef LEXORA_RECORDS_CLEAR_RECORD_H_
#define LEXORA_RECORDS_CLEAR_RECORD_H_

namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Leaves db without a current record: frees each field slot with its editor
// and detached text, the last field first (the record view may still watch
// an editor, and fields go in the reverse of their making), clears the
// modified flag and empties the record type, name, parents and children.
void ClearRecord(engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CLEAR_RECORD_H_
