#include "transfer/natural_reader.h"

#include <memory>
#include <string_view>
#include <vector>

#include "engine/database_state.h"
#include "records/definitions_file.h"
#include "records/field_id.h"
#include "records/names.h"
#include "records/record_body.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "shell/token.h"
#include "transfer/natural_scramble.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

// No field holds more characters than this, so no line of field text the
// writer makes is longer. A shorter limit would cut such a line, and the
// piece after the cut could begin with a record or field character.
constexpr size_t kNaturalLineLimit = 65536;

// Longer tokens on a record line are no keyword anyway.
constexpr size_t kMaxRecordToken = 32;

// Up to 31 name characters from *pos; the rest of a longer name is passed
// over with it, so that its tail is not taken for the next name.
std::string TakeName(std::string_view line, size_t* pos) {
  std::string_view whole = records::LeadingName(line.substr(*pos));
  *pos += whole.size();
  return std::string(whole.substr(0, records::kMaxNameLength));
}

void SkipNonNameChars(std::string_view line, size_t* pos) {
  while (*pos < line.size() && !shell::IsNameChar(line[*pos])) ++*pos;
}

// A kin list after Parent or Children: past white space and "(", up to ")"
// or the end of the line; *pos ends after the ")".
std::string TakeKinList(std::string_view line, size_t* pos) {
  while (*pos < line.size() &&
         (shell::IsWhiteSpace(line[*pos]) || line[*pos] == '(')) {
    ++*pos;
  }
  size_t close = line.find(')', *pos);
  size_t end = close == std::string_view::npos ? line.size() : close;
  std::string list(line.substr(*pos, end - *pos));
  *pos = close == std::string_view::npos ? line.size() : close + 1;
  return list;
}

// A field keeps no more text than a record stores: the rest is passed over
// rather than held, so that the field stores what it was indexed with and
// one endless line does not fill memory.
void AppendLine(const std::string& line, bool* first, std::string* text) {
  if (!*first) *text += "\r\n";
  *text += line;
  *first = false;
  if (text->size() > records::kMaxStoredText) {
    text->resize(records::kMaxStoredText);
  }
}

}  // namespace

NaturalReader::NaturalReader(shell::AppState& app, engine::DatabaseState& db,
                             records::Definitions& defs, TextSource& source,
                             uint32_t import_flags)
    : app_(app),
      db_(db),
      defs_(defs),
      source_(source),
      scrambled_((import_flags & kNaturalScrambled) != 0),
      record_char_(app.settings.record_char),
      field_char_(app.settings.field_char),
      list_separator_(app.country.list_separator()) {
  if (source_.line_limit() < kNaturalLineLimit) {
    source_.set_line_limit(kNaturalLineLimit);
  }
}

bool NaturalReader::TakeLine(std::string* line) {
  if (!pending_.empty()) {
    *line = std::move(pending_.front().text);
    line_number_ = pending_.front().number;
    pending_.pop_front();
    return true;
  }
  if (!source_.ReadLine(line)) return false;
  line_number_ = source_.line_number();
  return true;
}

bool NaturalReader::TakeNamedLine(std::string* line) {
  if (!TakeLine(line)) return false;
  if (scrambled_) ScrambleNaturalText(line);
  return true;
}

bool NaturalReader::StartsRecord(const std::string& line) const {
  return !line.empty() && line[0] == record_char_;
}

bool NaturalReader::StartsField(const std::string& line) const {
  return !line.empty() && line[0] == field_char_;
}

NaturalResult NaturalReader::SyntaxError(long line_number) {
  shell::ShowMessage(app_, db_.window, shell::kBtnOk,
                     shell::kMsgNaturalFormatError,
                     {source_.path(), line_number});
  return NaturalResult::kFailed;
}

bool NaturalReader::Recognise(NaturalForm* form) {
  // A scrambled file shows its record and field characters only when
  // unscrambled, so that is how it is looked at; the lines are kept as
  // stored, for the order form is never scrambled.
  auto view = [this](std::string line) {
    if (scrambled_) ScrambleNaturalText(&line);
    return line;
  };
  std::string line;
  std::string seen;
  bool found = false;
  while (TakeLine(&line)) {
    seen = view(line);
    if (StartsRecord(seen)) {
      found = true;
      break;
    }
  }
  PendingLine record{line, line_number_};
  std::string next;
  if (!found || seen.size() < 2 || !shell::IsNameChar(seen[1]) ||
      !TakeLine(&next)) {
    SyntaxError(1);
    return false;
  }
  std::string shown = view(next);
  *form = StartsField(shown) && shown.size() >= 2 && shell::IsNameChar(shown[1])
              ? NaturalForm::kNamed
              : NaturalForm::kOrder;
  pending_.push_back(std::move(record));
  pending_.push_back(PendingLine{std::move(next), line_number_});
  return true;
}

NaturalResult NaturalReader::Read(NaturalForm form,
                                  const NaturalRecordSink& save) {
  NaturalResult result =
      form == NaturalForm::kNamed ? ReadNamed(save) : ReadOrder(save);
  db_.current_record = records::CurrentRecord{};
  return result;
}

const std::string& NaturalReader::ReadFieldText(bool named, std::string* line,
                                                bool* more) {
  std::string& text = field_text_;
  text.clear();
  bool first = true;
  *more = false;
  while (named ? TakeNamedLine(line) : TakeLine(line)) {
    if (StartsRecord(*line) || StartsField(*line)) {
      *more = true;
      break;
    }
    AppendLine(*line, &first, &text);
  }
  return text;
}

bool NaturalReader::ParseNamedRecordLine(const std::string& line) {
  records::CurrentRecord& record = db_.current_record;
  size_t pos = 1;
  SkipNonNameChars(line, &pos);
  record.record_type = TakeName(line, &pos);
  if (record.record_type.empty()) return false;
  SkipNonNameChars(line, &pos);
  record.record_name = TakeName(line, &pos);

  // "(" separates tokens here too; it keeps its place in `line`, where the
  // lists are taken from.
  std::string tokens = line;
  for (char& c : tokens) {
    if (c == '(') c = ' ';
  }
  std::string token;
  while (shell::ReadToken(tokens, &pos, list_separator_, kMaxRecordToken,
                          &token)) {
    if (shell::EqualsNoCase(token, "Parent") ||
        shell::EqualsNoCase(token, "Parents")) {
      record.parents = TakeKinList(line, &pos);
    } else if (shell::EqualsNoCase(token, "Children")) {
      record.children = TakeKinList(line, &pos);
    } else {
      break;
    }
  }
  return true;
}

bool NaturalReader::AddNamedField(const std::string& line) {
  std::string_view body = std::string_view(line).substr(1);
  std::string name;
  if (body.find(' ') != std::string_view::npos) {
    records::FieldDef def;
    if (!records::ParseFieldLine(body, list_separator_, &def)) {
      SyntaxError(line_number_);
      return false;
    }
    name = def.name;
    if (records::FieldIndexById(defs_.fields, def.id) < 0) {
      defs_.fields.push_back(std::move(def));
    }
  } else {
    size_t pos = 0;
    name = TakeName(body, &pos);
  }
  if (name.empty()) {
    SyntaxError(line_number_);
    return false;
  }
  return records::CreateFieldSlot(app_, db_, defs_,
                                  db_.current_record.fields.size(),
                                  records::FieldId(name));
}

NaturalResult NaturalReader::ReadNamed(const NaturalRecordSink& save) {
  std::string line;
  bool more = false;
  while (TakeNamedLine(&line)) {
    if (StartsRecord(line)) {
      more = true;
      break;
    }
  }
  while (more) {
    records::RenewRecord(db_.current_record);
    if (!ParseNamedRecordLine(line)) return SyntaxError(line_number_);
    long record_line = line_number_;
    if (!TakeNamedLine(&line)) return SyntaxError(record_line);
    if (!StartsField(line)) return SyntaxError(line_number_);
    bool field = true;
    while (field) {
      if (!AddNamedField(line)) return NaturalResult::kFailed;
      const std::string& text = ReadFieldText(/*named=*/true, &line, &more);
      db_.current_record.fields.back().SetStoredText(text);
      field = more && StartsField(line);
    }
    if (!save(app_, db_)) return NaturalResult::kStopped;
  }
  return NaturalResult::kDone;
}

NaturalResult NaturalReader::ReadOrder(const NaturalRecordSink& save) {
  std::string line;
  bool more = false;
  while (TakeLine(&line)) {
    if (StartsRecord(line)) {
      more = true;
      break;
    }
  }
  while (more) {
    records::CurrentRecord& record = db_.current_record;
    records::RenewRecord(record);
    size_t pos = 1;
    record.record_type = TakeName(line, &pos);
    if (record.record_type.empty()) record.record_type = "Default";
    size_t equals = line.find('=', pos);
    if (equals != std::string::npos) {
      pos = equals + 1;
      while (pos < line.size() && shell::IsWhiteSpace(line[pos])) ++pos;
      record.record_name = TakeName(line, &pos);
    }
    std::vector<std::string> names;
    if (std::optional<std::string> list =
            records::RecordTypeFields(defs_, record.record_type)) {
      names = records::RecordLineFields(*list);
    }
    // A block of text follows the record line and each separator line.
    bool block = true;
    while (block) {
      size_t index = record.fields.size();
      uint16_t id = records::FieldId(
          index < names.size() ? names[index] : std::string("Text"));
      if (!records::CreateFieldSlot(app_, db_, defs_, index, id)) {
        shell::ShowMessage(app_, db_.window, shell::kBtnOk,
                           shell::kMsgCannotCreateField);
        return NaturalResult::kFailed;
      }
      const std::string& text = ReadFieldText(/*named=*/false, &line, &more);
      record.fields.back().SetStoredText(text);
      block = more && StartsField(line);
    }
    if (!save(app_, db_)) return NaturalResult::kStopped;
  }
  return NaturalResult::kDone;
}

NaturalResult ImportNaturalFile(shell::AppState& app, engine::DatabaseState& db,
                                records::Definitions& defs,
                                const std::string& path, uint32_t import_flags,
                                const NaturalRecordSink& save) {
  // Scrambled bytes can pass for UTF-8 by chance; they are only text once
  // unscrambled.
  std::unique_ptr<TextSource> source =
      TextSource::Open(app, path,
                       (import_flags & kNaturalScrambled) != 0
                           ? TextSource::Characters::kAsStored
                           : TextSource::Characters::kDetectUtf8);
  if (source == nullptr) return NaturalResult::kFailed;
  NaturalReader reader(app, db, defs, *source, import_flags);
  NaturalForm form;
  if (!reader.Recognise(&form)) return NaturalResult::kFailed;
  return reader.Read(form, save);
}

}  // namespace lexora::transfer
