#ifndef LEXORA_TRANSFER_EXPORT_RUN_H_
#define LEXORA_TRANSFER_EXPORT_RUN_H_

#include "transfer/export_settings.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// Exports records of the active database as `settings` ask. A relative
// output name is taken from the current directory, and "-" is standard
// output. An output file that exists asks message 335: Overwrite, Append,
// or Cancel, which ends the run silently; standard output, a device or a
// FIFO asks nothing and is written where it is. Each record is loaded in turn,
// and the current record, its modified flag and the hit list are as they were
// afterwards. True when every record was written; a failure has shown its
// message, and the records written before it, or before Stop, stay in the
// output.
bool RunExport(shell::AppState& app, ExportSettings settings);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_RUN_H_
