/*
 * Imports a BibTeX source: its whole text is loaded, brought to Windows characters if it is UTF-8,
 * and handed to ReadBibtex, which passes entries to a callback that turns each into a bibliography
 * record and saves it through the session. A fault in the text comes back in the outcome and ends
 * in a message and a failed session.
 */
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "transfer/bibliography_record.h"
#include "transfer/bibtex_entry.h"
#include "transfer/bibtex_reader.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/tex_characters.h"
#include "transfer/text_source.h"
#include "transfer/utf8_source.h"

namespace lexora::transfer {
namespace {

// The character set whose text UTF-8 is converted to.
constexpr uint16_t kWindows1252 = 1252;

}  // namespace

void ImportBibtex(ImportSession& session, const std::string& path) {
  // Taken as stored, so that a character of UTF-8 that Windows-1252 has no
  // byte for can become TeX notation rather than '?'.
  std::unique_ptr<TextSource> source =
      TextSource::Open(session.app(), path, TextSource::Characters::kAsStored);
  if (source == nullptr) {
    session.Fail();
    return;
  }
  std::string text = BibliographyText(*source);
  bool marked = text.starts_with(kUtf8ByteOrderMark);
  if (marked) text.erase(0, kUtf8ByteOrderMark.size());
  // A byte order mark is enough to convert; without one the text must pass IsUtf8WithNonAscii.
  // Under another ANSI code page the bytes stay as stored, though the mark is gone by then.
  if ((marked || IsUtf8WithNonAscii(text)) &&
      session.app().ansi_code_page == kWindows1252) {
    text = Utf8ToWindowsOrTex(text);
  }
  if (!session.ShowRecordProgress()) return;
  BibtexOutcome outcome = ReadBibtex(text, [&session](const BibtexEntry& e) {
    return SaveBibliographyRecord(session, BibtexEntryRecord(e));
  });
  // Cleared before the outcome is looked at, so that a fault leaves no imported record current
  // either.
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
