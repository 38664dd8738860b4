#ifndef LEXORA_TRANSFER_IMPORT_RUN_H_
#define LEXORA_TRANSFER_IMPORT_RUN_H_

#include "transfer/import_session.h"
#include "transfer/import_settings.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::transfer {

struct ImportOutcome {
  ImportEnd end = ImportEnd::kFailed;
  long imported = 0;
  long discarded = 0;
  long emptied_values = 0;  // typed values that could not be read
};

// Imports into `db` as `settings` say: the current record is saved first,
// the hit list becomes the imported records, the clipboard stands in for an
// empty source (except for dBASE files), and the time taken is logged
// under Metrics. Records saved before a failure or a Stop stay. Once the
// method's reader has run, however it ended, the import closes with one
// report line of the records imported (and the empty ones skipped), after
// one of the values left empty when there were any.
ImportOutcome RunImport(shell::AppState& app, engine::DatabaseState& db,
                        const ImportSettings& settings);

// The hook by which import saves a changed current record before it
// begins: the record operations' leaving of a record when installed.
bool LeaveRecordForImport(shell::AppState& app, engine::DatabaseState& db);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_IMPORT_RUN_H_
