/*
 * Imports separated text, one record a line, for whichever separator the caller passes.
 * ImportDelimited splits each line with SplitDelimitedLine and puts the values into the new
 * record's fields by position.
 */
#include <memory>
#include <string>
#include <vector>

#include "commands/escapes.h"
#include "engine/database_state.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/text_source.h"

namespace lexora::transfer {

// Gives at least one value, even for an empty line. A separator at the end adds an empty value:
// "a,b," gives three.
std::vector<std::string> SplitDelimitedLine(std::string_view line,
                                            char separator) {
  std::vector<std::string> values;
  size_t pos = 0;
  while (true) {
    if (pos < line.size() && line[pos] == '"') {
      ++pos;
      values.push_back(commands::ReadQuoted(line, &pos, '"'));
      // Anything between the end of the quoted text and the next separator is dropped.
      size_t next = line.find(separator, pos);
      if (next == std::string_view::npos) break;
      pos = next + 1;
    } else {
      size_t next = line.find(separator, pos);
      if (next == std::string_view::npos) {
        values.emplace_back(line.substr(pos));
        break;
      }
      values.emplace_back(line.substr(pos, next - pos));
      pos = next + 1;
    }
  }
  return values;
}

void ImportDelimited(ImportSession& session, const std::string& path,
                     char separator) {
  std::unique_ptr<TextSource> source = session.OpenTextSource(path);
  if (source == nullptr) return;
  std::string line;
  engine::DatabaseState& db = session.db();
  while (session.running() && source->ReadLine(&line)) {
    if (!session.ShowLineProgress(source->line_number())) break;
    if (!session.BeginRecord(session.settings().record_type)) break;
    std::vector<std::string> values = SplitDelimitedLine(line, separator);
    std::vector<records::FieldSlot>& fields = db.current_record.fields;
    // Values beyond the last field are dropped; when there are too few, the remaining fields stay
    // as BeginRecord left them.
    for (size_t i = 0; i < values.size() && i < fields.size(); ++i) {
      fields[i].SetStoredText(values[i]);
    }
    if (!session.SaveRecord()) break;
  }
}

}  // namespace lexora::transfer
