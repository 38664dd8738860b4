/*
 * Imports comma or tab separated text, one record for each line. Every line is split into values,
 * a new record of the chosen type is begun, and the values are stored in its fields, either by
 * position or through the columns of a leading field names line. The session decides whether to go
 * on: a refused progress step, record start or save ends the loop.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/escapes.h"
#include "engine/database_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/text.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

// A column of a field names line: the field it fills, the nth column of
// one name going to the nth field of that name.
struct Column {
  std::string name;
  int occurrence = 1;
};

// Counts repeated names without regard to case: "Author,Title,author" gives the occurrences 1, 1
// and 2, so the third column goes to the record's second Author field.
std::vector<Column> ColumnsOf(const std::vector<std::string>& names) {
  std::vector<Column> columns;
  for (const std::string& value : names) {
    Column column{std::string(shell::TrimWhiteSpace(value))};
    for (const Column& earlier : columns) {
      if (shell::EqualsNoCase(earlier.name, column.name)) ++column.occurrence;
    }
    columns.push_back(std::move(column));
  }
  return columns;
}

// The index of the field of `fields` that `column` fills, or -1.
int FieldOfColumn(const std::vector<records::FieldSlot>& fields,
                  const Column& column) {
  int seen = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    // The count rises only when the name matches, since && skips the increment otherwise. For
    // occurrence 2 and the fields Author, Title, Author the result is index 2.
    if (shell::EqualsNoCase(fields[i].def.name, column.name) &&
        ++seen == column.occurrence) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Logs, once, the columns that name no field of the record type: they are
// dropped as the values beyond a record's last field are.
void LogColumnsNotFields(ImportSession& session,
                         const std::vector<Column>& columns) {
  const std::vector<records::FieldSlot>& fields =
      session.db().current_record.fields;
  std::string names;
  for (const Column& column : columns) {
    if (FieldOfColumn(fields, column) >= 0) continue;
    if (!names.empty()) names += ", ";
    names += "'" + column.name + "'";
  }
  if (names.empty()) return;
  shell::LogEvent(session.app(), shell::kLogMessages,
                  shell::kMsgImportColumnsNotFields,
                  {session.settings().record_type, names});
}

}  // namespace

// Splits `"a,b",c` at commas into `a,b` and `c`. A quote counts only as the first character of a
// value, and whatever stands between the closing quote and the next separator is dropped. A line
// ending in a separator has an empty last value, and an empty line gives one empty value.
std::vector<std::string> SplitDelimitedLine(std::string_view line,
                                            char separator) {
  std::vector<std::string> values;
  size_t pos = 0;
  while (true) {
    if (pos < line.size() && line[pos] == '"') {
      ++pos;
      values.push_back(commands::ReadQuoted(line, &pos, '"'));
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
  // Without a field names line the values fill the fields in order.
  std::optional<std::vector<Column>> columns;
  // The names line must be taken before the loop, or it would become a record. A source without
  // any line ends here with nothing imported.
  if ((session.settings().flags & kImportFieldNamesLine) != 0) {
    if (!source->ReadLine(&line)) return;
    columns = ColumnsOf(SplitDelimitedLine(line, separator));
  }
  bool first = true;
  while (session.running() && source->ReadLine(&line)) {
    if (!session.ShowLineProgress(source->line_number())) break;
    // The record comes first because its type determines the fields that the values are matched
    // against.
    if (!session.BeginRecord(session.settings().record_type)) break;
    std::vector<std::string> values = SplitDelimitedLine(line, separator);
    std::vector<records::FieldSlot>& fields = db.current_record.fields;
    if (!columns) {
      // Surplus values are dropped, and fields beyond the last value keep what BeginRecord gave
      // them.
      for (size_t i = 0; i < values.size() && i < fields.size(); ++i) {
        fields[i].SetStoredText(values[i]);
      }
    } else {
      // Waits for the first record, as the field names are looked up in the current record.
      if (first) LogColumnsNotFields(session, *columns);
      for (size_t i = 0; i < values.size() && i < columns->size(); ++i) {
        int field = FieldOfColumn(fields, (*columns)[i]);
        if (field >= 0)
          fields[static_cast<size_t>(field)].SetStoredText(values[i]);
      }
    }
    first = false;
    if (!session.SaveRecord()) break;
  }
}

}  // namespace lexora::transfer
