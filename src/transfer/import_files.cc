/*
 * Splits a multiple selection into paths and imports each file as one record whose first field
 * receives the whole text. A file that cannot be opened or is too big is skipped and the rest go
 * on, while a false from the session ends the whole run.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/text_source.h"

namespace lexora::transfer {

std::vector<std::string> SelectedFiles(std::string_view source) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < source.size()) {
    size_t end = source.find(' ', pos);
    if (end == std::string_view::npos) end = source.size();
    // Spaces in a row give empty pieces, which are dropped.
    if (end > pos) words.emplace_back(source.substr(pos, end - pos));
    pos = end + 1;
  }
  if (words.size() <= 1) return words;
  std::vector<std::string> paths;
  for (size_t i = 1; i < words.size(); ++i) {
    paths.push_back(shell::JoinPath(words[0], words[i]));
  }
  return paths;
}

void ImportFilesAsRecords(ImportSession& session,
                          const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (!session.ShowRecordProgress()) return;
    std::unique_ptr<TextSource> source = TextSource::Open(session.app(), path);
    if (source == nullptr) continue;  // its message was shown
    if (source->size() > static_cast<int64_t>(kMaxImportField)) {
      shell::ShowMessage(session.app(), session.db().window, shell::kBtnOk,
                         shell::kMsgTooBig, {path});
      continue;
    }
    source->set_line_limit(kMaxImportField);
    std::string text;
    std::string line;
    bool first = true;
    while (source->ReadLine(&line)) {
      // The break goes before every line but the first, so lines a and b become a, break, b with
      // none at the end.
      if (!first) text += "\r\n";
      text += line;
      first = false;
    }
    // Begun only once the text is complete, so a skipped file leaves no record behind.
    if (!session.BeginRecord(session.settings().record_type)) return;
    std::vector<records::FieldSlot>& fields =
        session.db().current_record.fields;
    if (!fields.empty()) fields.front().SetStoredText(text);
    if (!session.SaveRecord()) return;
  }
}

}  // namespace lexora::transfer
