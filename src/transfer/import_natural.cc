/*
 * Hands the file to ImportNaturalFile with a callback that checks for room and saves the current
 * record through the session.
 */
#include <string>

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/natural_reader.h"

namespace lexora::transfer {

void ImportNatural(ImportSession& session, const std::string& path) {
  if (!session.ShowRecordProgress()) return;
  // Progress for the first record was shown above, so each call shows it for the next one after
  // saving.
  NaturalRecordSink save = [&session](shell::AppState&,
                                      engine::DatabaseState&) {
    if (!session.CheckRoom()) return false;
    if (!session.SaveRecord()) return false;
    return session.ShowRecordProgress();
  };
  NaturalResult result =
      ImportNaturalFile(session.app(), session.db(), session.definitions(),
                        path, session.settings().flags, save);
  if (result == NaturalResult::kFailed) session.Fail();
}

}  // namespace lexora::transfer
