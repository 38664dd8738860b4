/*
 * Stores the addresses of three record functions in AppState; InstallRecordReading must run before
 * anything calls through those members.
 */
#include "records/record_reading.h"

#include "records/field_id.h"
#include "records/field_reference.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::records {

void InstallRecordReading(shell::AppState& app) {
  app.name_id = &FieldId;
  app.field_reference_text = &FieldReferenceText;
  app.field_type_name = &FieldDataTypeName;
}

}  // namespace lexora::records
