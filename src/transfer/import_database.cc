#include <string>

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"

namespace lexora::transfer {

void ImportDatabase(ImportSession& session, const std::string& path) {
  shell::ShowMessage(session.app(), session.db().window, shell::kBtnOk,
                     shell::kMsgNotADatabase, {path});
  session.Fail();
}

}  // namespace lexora::transfer
