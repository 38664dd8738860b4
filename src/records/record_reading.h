#ifndef LEXORA_RECORDS_RECORD_READING_H_
#define LEXORA_RECORDS_RECORD_READING_H_

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// Gives the floors below what they read of records through AppState: the id
// of a name, the text of a field reference and the data type name of a
// field (name_id, field_reference_text, field_type_name).
void InstallRecordReading(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_READING_H_
