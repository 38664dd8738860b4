/*
 * Turns source records into stored ones: the database's current record is filled, cleaned, stored,
 * numbered, indexed and entered in the hit list, then cleared for the next. A reader fills it
 * through BeginRecord and AddToField or by itself, then calls SaveRecord. SaveRecord makes no
 * check for room, so BeginRecord or a direct CheckRoom call has to come first. The steps share one
 * end state: once it leaves running, CheckRoom, SaveRecord and the progress calls return false,
 * and the reader passes that up to finish the run.
 */
#include "transfer/import_session.h"

#include <algorithm>
#include <string>
#include <utility>

#include "editor/line_structure.h"
#include "engine/database_state.h"
#include "engine/dos_charset.h"
#include "engine/mac_charset.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/record_limit.h"
#include "engine/record_template.h"
#include "engine/shared_locks.h"
#include "engine/word_chars.h"
#include "platform/files.h"
#include "records/automatic_fields.h"
#include "records/date_keywords.h"
#include "records/field_id.h"
#include "records/record_body.h"
#include "records/record_index.h"
#include "records/type_word.h"
#include "records/value_settings.h"
#include "search/hit_list_ops.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/progress.h"
#include "shell/text.h"
#include "shell/user_name.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

constexpr long kLineProgressStep = 50;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

// Applies `strip` to every line of a field's text; lines end at CR or LF.
template <typename Strip>
std::string EachLine(const std::string& text, Strip strip) {
  // Line ends are copied unchanged and CR and LF are handled singly, so CR LF has an empty line
  // between its two characters, which strips to nothing: "a \r\nb" with StripTrailing gives
  // "a\r\nb".
  std::string out;
  size_t begin = 0;
  while (true) {
    size_t end = text.find_first_of("\r\n", begin);
    std::string_view line(
        text.data() + begin,
        (end == std::string::npos ? text.size() : end) - begin);
    out += strip(line);
    if (end == std::string::npos) break;
    out += text[end];
    begin = end + 1;
  }
  return out;
}

std::string_view StripLeading(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  return line.substr(i);
}

std::string_view StripTrailing(std::string_view line) {
  size_t n = line.size();
  while (n > 0 && IsBlank(line[n - 1])) --n;
  return line.substr(0, n);
}

// The start of a field's text for a one-line message: its first line, at
// most kExcerptLength characters, and "..." when that is not all.
constexpr size_t kExcerptLength = 40;
// Without a line end find_first_of gives npos, and the minimum is then kExcerptLength. A single
// line of 45 characters gives its first 40 and "..."; "ab\r\ncd" gives "ab...".
std::string Excerpt(std::string_view text) {
  std::string_view shown =
      text.substr(0, std::min(text.find_first_of("\r\n"), kExcerptLength));
  std::string out(shown);
  if (shown.size() < text.size()) out += "...";
  return out;
}

}  // namespace

ImportSession::ImportSession(shell::AppState& app, engine::DatabaseState& db,
                             const ImportSettings& settings)
    : app_(app),
      db_(db),
      settings_(settings),
      terms_(engine::NewTermKeySet(app)) {
  // Counted once here; StoreRecord adds one for each record it stores, so CheckRoom can compare
  // with the limit without a recount.
  stored_count_ = engine::CountRecords(db_.offsets);
}

records::Definitions& ImportSession::definitions() {
  return records::ActiveDefinitions(app_, &db_);
}

std::unique_ptr<platform::File> ImportSession::OpenSourceFile(
    const std::string& path) {
  std::unique_ptr<platform::File> file =
      app_.platform.files->Open(path, platform::OpenMode::kRead);
  if (file == nullptr) {
    shell::ShowMessage(app_, db_.window, shell::kBtnOk, shell::kMsgCannotOpen,
                       {path});
    Fail();
  }
  return file;
}

std::unique_ptr<TextSource> ImportSession::OpenTextSource(
    const std::string& path) {
  std::unique_ptr<TextSource> source = TextSource::Open(app_, path);
  if (source == nullptr) {
    Fail();
    return nullptr;
  }
  // Set before a line is read. A reader may raise it afterwards, as NaturalReader does when it is
  // below what its own format needs.
  source->set_line_limit(app_.settings.max_line);
  return source;
}

bool ImportSession::CheckRoom() {
  if (!running()) return false;
  if (stored_count_ >= engine::kRecordLimit) {
    shell::ShowMessage(app_, db_.window, shell::kBtnOk, shell::kMsgMaxRecords);
    Fail();
    return false;
  }
  // Room for the new entry is obtained before the record is filled, so a refusal comes while
  // nothing of it is stored yet.
  if (!search::GrowHitList(app_, &db_.hit_list.list,
                           db_.hit_list.list.size() + 1)) {
    Fail();
    return false;
  }
  return true;
}

bool ImportSession::BeginRecord(const std::string& record_type) {
  // Renewed before the checks, so that a refusal does not leave the previous record's fields
  // behind.
  records::RenewRecord(db_.current_record);
  if (!CheckRoom()) return false;
  if (record_type.find('.') != std::string::npos) {
    if (!engine::LoadTemplate(app_, db_, record_type)) {
      Fail();
      return false;
    }
    return true;
  }
  records::Definitions& defs = definitions();
  std::optional<std::string> line =
      records::RecordTypeFields(defs, record_type);
  if (!line) {
    shell::ShowMessage(app_, db_.window, shell::kBtnOk,
                       shell::kMsgCannotCreateRecord, {record_type});
    Fail();
    return false;
  }
  db_.current_record.record_type = record_type;
  // Inserting at fields.size() appends, which keeps the slots in the order of the type's field
  // list.
  for (const std::string& name : records::RecordLineFields(*line)) {
    if (!records::CreateFieldSlot(app_, db_, defs,
                                  db_.current_record.fields.size(),
                                  records::FieldId(name))) {
      Fail();
      return false;
    }
  }
  return true;
}

bool ImportSession::AddToField(uint16_t id, int occurrence,
                               std::string_view text) {
  records::CurrentRecord& record = db_.current_record;
  int index = records::FindField(record, id, occurrence);
  if (index < 0) {
    if (!records::CreateFieldSlot(app_, db_, definitions(),
                                  record.fields.size(), id)) {
      Fail();
      return false;
    }
    // The new slot went in at the end, so it is the last one. One slot is added whatever
    // occurrence was asked for.
    index = static_cast<int>(record.fields.size()) - 1;
  }
  records::FieldSlot& field = record.fields[static_cast<size_t>(index)];
  std::string current = field.StoredText();
  std::string separator;
  // A field without text takes no separator, so empty pieces leave it empty. In a 'W' field pieces
  // run on with a space, "one" and "two" giving "one two", while an empty piece adds a line break.
  if (!current.empty()) {
    if (records::TypeCharacter(field.type()) == 'W') {
      separator = text.empty() ? "\r\n" : " ";
    } else if ((field.type() & records::kTypeMultiLine) != 0) {
      separator = "\r\n";
    } else {
      separator = " ";
    }
  }
  // The separator counts towards the limit: with 63990 bytes stored and a "\r\n" separator, a
  // piece of 8 bytes just fits at 64000 and one of 9 is dropped whole. The result is still true,
  // so the import goes on, and a later, shorter piece can still be added.
  if (current.size() + separator.size() + text.size() > kMaxImportField) {
    return true;
  }
  current += separator;
  current.append(text);
  field.SetStoredText(current);
  return true;
}

bool ImportSession::HasWordChar(std::string_view text) const {
  return std::any_of(text.begin(), text.end(), [this](char c) {
    // Without the cast, characters from 0x80 up would be negative where char is signed.
    return engine::IsWordChar(app_, static_cast<uint8_t>(c));
  });
}

// The order matters. Ignored characters go first, so that blanks they were hiding are stripped
// too: with a quote mark ignored, a quote, a space and "x" become "x". Stripping works line by
// line and so has to precede the joining of lines.
void ImportSession::CleanFields() {
  const uint32_t flags = settings_.flags;
  std::vector<records::FieldSlot>& fields = db_.current_record.fields;
  // A new flag that alters text must be added here as well; otherwise an import with that flag
  // alone skips the whole block.
  constexpr uint32_t kTextChanges = kImportStripLeading | kImportStripTrailing |
                                    kImportDosToWindows | kImportMacToWindows |
                                    kImportJoinLines;
  // Most imports change no text: the fields are then not copied to find so.
  const bool changes_text =
      !settings_.ignore_chars.empty() || (flags & kTextChanges) != 0;
  if (changes_text) {
    for (records::FieldSlot& field : fields) {
      const std::string stored = field.StoredText();
      std::string text = stored;
      if (!settings_.ignore_chars.empty()) {
        std::erase_if(text, [this](char c) {
          return settings_.ignore_chars.find(c) != std::string::npos;
        });
      }
      if (flags & kImportStripLeading) text = EachLine(text, StripLeading);
      if (flags & kImportStripTrailing) text = EachLine(text, StripTrailing);
      // The two conversions exclude each other; DOS wins when both flags are set.
      if (flags & kImportDosToWindows) {
        engine::DosToWindows(&text);
      } else if (flags & kImportMacToWindows) {
        engine::MacToWindowsString(&text);
      }
      if (flags & kImportJoinLines) {
        text = editor::ConvertLineStructure(text,
                                            editor::LineConversion::kJoinLines);
      }
      if (text != stored) field.SetStoredText(text);
    }
  }
  // Comes last, so that fields emptied by the cleaning are removed too. Blank means without a word
  // character, not merely without text.
  if (flags & kImportIgnoreBlankFields) {
    std::string scratch;
    std::erase_if(fields, [this, &scratch](const records::FieldSlot& field) {
      return !HasWordChar(field.StoredView(scratch));
    });
  }
}

// Looks for the first number from free_hint_ up that has no record offset: with hint 0 and numbers
// 0 to 2 taken it gives 3. It reserves nothing; the number a record really gets comes from
// AssignRecordNumber in StoreRecord. With none free the result is kMaxTableEntries.
int64_t ImportSession::NextRecordNumber() {
  while (free_hint_ < engine::kMaxTableEntries &&
         engine::RecordOffset(db_.offsets, free_hint_) >= 0) {
    ++free_hint_;
  }
  return free_hint_;
}

bool ImportSession::StoreRecord() {
  // The body is built before the lock is taken, so this failure can return at once with nothing to
  // unlock.
  if (records::BuildRecordBody(app_, db_) == 0) {
    shell::ShowMessage(app_, db_.window, shell::kBtnOk,
                       shell::kMsgNotEnoughMemory);
    return false;
  }
  // In shared mode the index lock covers the store as well as the
  // indexing, so that the record number and its terms appear together.
  if (engine::LockIndex(app_, db_, false) != shell::kBtnYes) return false;
  // Stays false until the record is stored, numbered and indexed. Failures under the lock fall
  // through to UnlockIndex rather than return, which would leave the index locked.
  bool ok = false;
  int64_t offset = engine::StoreNewRecord(app_, db_);
  if (offset >= 0) {
    int64_t number =
        engine::AssignRecordNumber(db_.offsets, static_cast<uint32_t>(offset));
    if (number < 0) {
      shell::ShowMessage(app_, db_.window, shell::kBtnOk,
                         shell::kMsgMaxRecords);
    } else {
      records::IndexRecord(app_, db_, static_cast<uint32_t>(number), terms_);
      db_.hit_list.list.push_back(static_cast<uint32_t>(number));
      ++stored_count_;
      free_hint_ = number + 1;
      ok = true;
    }
  }
  engine::UnlockIndex(app_, db_, false);
  return ok;
}

bool ImportSession::SaveRecord() {
  if (!running()) return false;
  // Automatic fields and date keywords are filled in before the cleaning, so that the cleaning and
  // the test for an empty record see the text that will be stored.
  if (!(settings_.flags & kImportNoAutoFields)) {
    records::FillCreationFields(app_, db_,
                                static_cast<uint32_t>(NextRecordNumber()));
  }
  records::ExpandDateKeywords(app_, db_);
  CleanFields();
  records::CurrentRecord& record = db_.current_record;
  std::string scratch;
  bool any = std::any_of(record.fields.begin(), record.fields.end(),
                         [this, &scratch](const records::FieldSlot& f) {
                           return HasWordChar(f.StoredView(scratch));
                         });
  bool ok = true;
  // A dropped record is no failure: ok stays true and the reader goes on to the next.
  if (!any) {
    shell::LogEvent(app_, shell::kLogRecordCreation, shell::kLineEmptyRecord);
    ++discarded_;
  } else if (StoreRecord()) {
    ++imported_;
    // StoreRecord has just appended the record's number, which counts from zero. Number 4 in a
    // database with recno_base 100 is shown as 105.
    const long shown =
        static_cast<long>(db_.hit_list.list.back() + 1 + db_.header.recno_base);
    // Reads the fields of the current record, so it must run before RenewRecord below.
    NoteEmptiedValues(shown);
    shell::LogEvent(app_, shell::kLogRecordCreation, shell::kLineRecordImported,
                    {shown, static_cast<int>(record.fields.size())});
  } else {
    Fail();
    ok = false;
  }
  records::RenewRecord(db_.current_record);
  db_.record_flags &= ~engine::kRecordModified;
  // Stop is looked at after the record is finished, so a false result here does not mean that it
  // was lost. The test of ok keeps a failure from being overwritten as a stop.
  if (ok && StopPressed()) return false;
  return ok;
}

void ImportSession::NoteEmptiedValues(long record) {
  const records::ValueSettings settings = records::ValueSettingsOf(app_);
  for (const records::FieldSlot& field : db_.current_record.fields) {
    if (!records::LosesTextWhenStored(settings, field)) continue;
    EmptiedValue value{record, field.def.name, Excerpt(field.StoredText())};
    // Under Messages, which the log keeps by default: nothing is lost
    // without a word.
    shell::LogEvent(app_, shell::kLogMessages, shell::kMsgImportValueLeftEmpty,
                    {value.record, value.field, value.text});
    ++emptied_values_;
    // Moved from after the log call, which still needs the strings.
    if (!first_emptied_) first_emptied_ = std::move(value);
  }
}

bool ImportSession::StopPressed() {
  if (app_.progress.stop) {
    end_ = ImportEnd::kStopped;
    return true;
  }
  return false;
}

bool ImportSession::ShowRecordProgress() {
  if (!running()) return false;
  // Dropped records do not advance this number, as it is built from the imported count.
  if (!shell::StepProgress(app_, shell::kTextImportRecords, {imported_ + 1})) {
    end_ = ImportEnd::kStopped;
    return false;
  }
  return true;
}

bool ImportSession::ShowLineProgress(long line) {
  if (!running()) return false;
  if (line % kLineProgressStep != 0) return !StopPressed();
  shell::LogEvent(app_, shell::kLogImportScanning, shell::kTextImportLines,
                  {line, imported_ + 1});
  if (!shell::StepProgress(app_, shell::kTextImportLines,
                           {line, imported_ + 1})) {
    end_ = ImportEnd::kStopped;
    return false;
  }
  return true;
}

}  // namespace lexora::transfer
