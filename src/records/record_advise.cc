/*
 * Turns a zero-based record index into the number the person sees and passes it on, as decimal
 * text, to shell::Advise.
 */
#include "records/record_advise.h"

#include <string>

#include "engine/database_state.h"

namespace lexora::records {

void AdviseRecord(shell::AppState& app, const engine::DatabaseState& db,
                  shell::AdviseItem item, std::optional<uint32_t> record) {
  // With a recno_base of 0, record 4 is advised as "5"; no record gives "-1", whatever the base.
  long shown =
      record ? static_cast<long>(*record) + 1 + db.header.recno_base : -1;
  shell::Advise(app, &db, item, std::to_string(shown));
}

}  // namespace lexora::records
