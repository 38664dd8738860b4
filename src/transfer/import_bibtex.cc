#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/database_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "transfer/bibliography_record.h"
#include "transfer/bibtex_entry.h"
#include "transfer/bibtex_reader.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/text_source.h"

namespace lexora::transfer {

void ImportBibtex(ImportSession& session, const std::string& path) {
  std::unique_ptr<TextSource> source = session.OpenTextSource(path);
  if (source == nullptr) return;
  std::string text = BibliographyText(*source);
  if (!session.ShowRecordProgress()) return;
  BibtexOutcome outcome = ReadBibtex(text, [&session](const BibtexEntry& e) {
    return SaveBibliographyRecord(session, BibtexEntryRecord(e));
  });
  session.db().current_record = records::CurrentRecord{};
  unsigned message = 0;
  switch (outcome.fault) {
    case BibtexFault::kNone:
      return;
    case BibtexFault::kSyntax:
      message = shell::kMsgBibtexError;
      break;
    case BibtexFault::kUnbalanced:
      message = shell::kMsgBibtexUnbalanced;
      break;
    case BibtexFault::kTooLong:
      message = shell::kMsgBibliographyEntryTooLong;
      break;
    case BibtexFault::kAbbreviationTooLong:
      message = shell::kMsgBibtexAbbreviationTooLong;
      break;
  }
  shell::ShowMessage(session.app(), session.db().window, shell::kBtnOk, message,
                     {path, outcome.line});
  session.Fail();
}

}  // namespace lexora::transfer
