/*
 * Imports text by the expressions of a format file, in one of two ways. In inflected text the tags
 * lead: what follows a match goes to that entry's target until the next match, and the delimiter
 * ends the record. Otherwise the entries form a fixed sequence: the text before a match goes to
 * the current entry, and after the last entry the record is saved and the sequence starts over.
 * The format is read and the source opened before either loop begins.
 */
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/database_state.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "transfer/import_format.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

// Up to 31 name characters, after whatever is not one.
std::string NameFrom(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && !shell::IsNameChar(text[begin])) ++begin;
  size_t end = begin;
  while (end < text.size() && end - begin < 31 &&
         shell::IsNameChar(text[end])) {
    ++end;
  }
  return std::string(text.substr(begin, end - begin));
}

// Gives `text` to a target; false when the session ended.
bool AddToTarget(ImportSession& session, const ImportTarget* target,
                 std::string_view text) {
  // No tag has been met yet in this record, so the text belongs to no field and is dropped.
  if (target == nullptr) return true;
  records::CurrentRecord& record = session.db().current_record;
  switch (target->kind) {
    case ImportTarget::Kind::kRecordType: {
      std::string name = NameFrom(text);
      // Text without a name character gives an empty name, which leaves the record's type as it
      // was.
      if (!name.empty()) record.record_type = name;
      return true;
    }
    case ImportTarget::Kind::kRecordName: {
      std::string name = NameFrom(text);
      if (!name.empty()) record.record_name = name;
      return true;
    }
    case ImportTarget::Kind::kField:
      return session.AddToField(target->field_id, target->occurrence, text);
  }
  return true;
}

class TaggedReader {
 public:
  TaggedReader(ImportSession& session, const ImportFormat& format,
               TextSource& source)
      : session_(session), format_(format), source_(source) {}

  void ReadInflected() {
    if (!session_.BeginRecord(format_.record_type)) return;
    // Kept from line to line, so lines without a tag continue the field of the last one.
    const ImportTarget* target = nullptr;
    std::string line;
    while (session_.running() && source_.ReadLine(&line)) {
      if (!session_.ShowLineProgress(source_.line_number())) return;
      size_t text_from = 0;
      size_t search_from = 0;
      // The end of the line is searched too, which gives an empty line one pass and lets "$"
      // match.
      while (search_from <= line.size()) {
        int winner = -2;  // -1 the delimiter, else an entry
        RegexMatch best;
        if (auto m = format_.record_delimiter->Search(line, search_from)) {
          winner = -1;
          best = *m;
        }
        for (size_t i = 0; i < format_.entries.size(); ++i) {
          auto m = format_.entries[i].expression.Search(line, search_from);
          // The leftmost match wins. On a tie the delimiter goes before the entries, and an
          // earlier entry before a later one, because only a smaller start replaces `best`.
          if (m && (winner == -2 || m->begin < best.begin)) {
            winner = static_cast<int>(i);
            best = *m;
          }
        }
        if (winner == -2) break;
        // An empty piece before a match would only add a separator to the
        // field, a line break at every tag line of a multi-line field.
        std::string_view before(line.data() + text_from,
                                best.begin - text_from);
        if (!before.empty() && !AddToTarget(session_, target, before)) return;
        if (winner == -1) {
          if (!session_.SaveRecord()) return;
          if (!session_.BeginRecord(format_.record_type)) return;
          target = nullptr;
        } else {
          target = &format_.entries[static_cast<size_t>(winner)].target;
        }
        // Text starts after the tag. With the entries "CO " and "TI ", the line "CO red TI apple"
        // matches at 0 to 3 and 7 to 10: "red " goes to the first target and "apple", as the rest,
        // to the second.
        text_from = best.end;
        // A match of no characters must not be found again where it was.
        search_from = best.end > best.begin ? best.end : best.end + 1;
      }
      // A line without a match is a line of the field even when blank.
      if (text_from < line.size() || text_from == 0) {
        std::string_view rest(line.data() + text_from, line.size() - text_from);
        if (!AddToTarget(session_, target, rest)) return;
      }
    }
    // The last record needs no delimiter after it; SaveRecord drops it if it has no word
    // character.
    if (session_.running()) session_.SaveRecord();
  }

  // With the entries "," and "$", the line "a,b" gives "a" to the first target and "b" to the
  // second, and is then saved as a record.
  void ReadSequence() {
    if (format_.entries.empty()) return;
    if (!session_.BeginRecord(format_.record_type)) return;
    size_t entry = 0;
    std::string line;
    while (session_.running() && source_.ReadLine(&line)) {
      if (!session_.ShowLineProgress(source_.line_number())) return;
      size_t pos = 0;
      size_t empty_matches = 0;
      while (pos < line.size() || (pos == 0 && line.empty())) {
        const ImportFormatEntry& e = format_.entries[entry];
        std::optional<RegexMatch> m = e.expression.Search(line, pos);
        if (!m) {
          // The current entry stays current, so its text can run over several lines until its
          // expression matches.
          std::string_view rest(line.data() + pos, line.size() - pos);
          if (!AddToTarget(session_, &e.target, rest)) return;
          break;
        }
        std::string_view before(line.data() + pos, m->begin - pos);
        if (!AddToTarget(session_, &e.target, before)) return;
        // Counts matches in a row that leave `pos` where it was. More of them than there are
        // entries means that a whole round gained nothing, and the test below leaves the line,
        // which would otherwise never end. With two entries that is the third such match.
        empty_matches = m->end == pos ? empty_matches + 1 : 0;
        pos = m->end;
        if (++entry == format_.entries.size()) {
          entry = 0;
          if (!session_.SaveRecord()) return;
          if (!session_.BeginRecord(format_.record_type)) return;
        }
        // Patterns that take nothing go round without reading on.
        if (empty_matches > format_.entries.size() || line.empty()) break;
      }
    }
    if (session_.running()) session_.SaveRecord();
  }

 private:
  // All three are borrowed and must outlive the reader; ImportTagged keeps the format and the
  // source in its own scope.
  ImportSession& session_;
  const ImportFormat& format_;
  TextSource& source_;
};

}  // namespace

void ImportTagged(ImportSession& session, const std::string& path,
                  const std::string& format_file, bool inflected) {
  ImportFormat format;
  if (!ReadImportFormat(session.app(), session.definitions(), format_file,
                        inflected, &format)) {
    // ReadImportFormat does not get the session, so it is ended here, while OpenTextSource ends it
    // itself.
    session.Fail();
    return;
  }
  std::unique_ptr<TextSource> source = session.OpenTextSource(path);
  if (source == nullptr) return;
  TaggedReader reader(session, format, *source);
  if (inflected) {
    reader.ReadInflected();
  } else {
    reader.ReadSequence();
  }
}

}  // namespace lexora::transfer
