/*
 * Reads a whole RIS source into text, turns each parsed entry into a record saved through the
 * session, and ends a faulty import with one message giving the path and line.
 */
#include <memory>
#include <string>

#include "engine/database_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "transfer/bibliography_record.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/ris_reader.h"
#include "transfer/text_source.h"

namespace lexora::transfer {

void ImportRis(ImportSession& session, const std::string& path) {
  std::unique_ptr<TextSource> source = session.OpenTextSource(path);
  if (source == nullptr) return;
  std::string text = BibliographyText(*source);
  if (!session.ShowRecordProgress()) return;
  RisOutcome outcome = ReadRis(text, [&session](const RisEntry& entry) {
    return SaveBibliographyRecord(session, RisEntryRecord(entry));
  });
  // Runs before the outcome is looked at, so a clean end and a faulty one both leave the current
  // record in its default state.
  session.db().current_record = records::CurrentRecord{};
  unsigned message = 0;
  switch (outcome.fault) {
    case RisFault::kNone:
      return;
    case RisFault::kNoEnd:
      message = shell::kMsgRisNoEnd;
      break;
    case RisFault::kOutside:
      message = shell::kMsgRisError;
      break;
    case RisFault::kTooLong:
      message = shell::kMsgBibliographyEntryTooLong;
      break;
  }
  shell::ShowMessage(session.app(), session.db().window, shell::kBtnOk, message,
                     {path, outcome.line});
  // Only a parse fault gets here, since kNone has already returned.
  session.Fail();
}

}  // namespace lexora::transfer
