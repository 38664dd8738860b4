#ifndef LEXORA_TESTS_RECORDS_CHECKER_PROCESS_H_
#define LEXORA_TESTS_RECORDS_CHECKER_PROCESS_H_

// The process state of a test that reads, with the engine, the files
// another program wrote: the headless platform, the built-in fold table, no
// extra index characters and the record decoder.

#include "engine/word_chars.h"
#include "platform/headless/headless_platform.h"
#include "records/record_body.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"

namespace lexora::records {

struct Checker {
  Checker() {
    app.platform = platform.platform();
    app.fold_table = shell::BuiltInFoldTable();
    engine::RemoveExtraChars(app);
    InstallRecordDecoder(app);
  }
  platform::HeadlessPlatform platform;
  shell::AppState app;
};

}  // namespace lexora::records

#endif  // LEXORA_TESTS_RECORDS_CHECKER_PROCESS_H_
