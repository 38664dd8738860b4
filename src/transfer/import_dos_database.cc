#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "platform/byte_order.h"
#include "platform/files.h"
#include "records/dos_definitions.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/names.h"
#include "records/record_body.h"
#include "records/type_word.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "records/value_settings.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/typed_import_value.h"

namespace lexora::transfer {
namespace {

// Without an offset file the records follow one another from here.
constexpr uint64_t kFirstRecord = 140;
constexpr size_t kHeaderSize = 70;
// Entries of the offset file point this far into a record's header.
constexpr uint32_t kEntryBias = 4;
// The next record in sequence starts the record length and this further on.
constexpr uint64_t kLengthBias = 4;
constexpr size_t kTypeAt = 4;
constexpr size_t kNameAt = 36;
constexpr size_t kNameBytes = 32;

constexpr size_t kBodyLengthAt = 68;

// The kind bytes of typed values in a body; any other kind is text.
constexpr uint8_t kDosDate = 3;
constexpr uint8_t kDosNumber = 4;
constexpr uint8_t kDosTime = 5;
constexpr uint8_t kDosNumberToo = 6;
constexpr size_t kDateDigits = 8;
constexpr size_t kNumberBytes = 11;  // a sign character and ten digits
constexpr size_t kTimeDigits = 4;

struct DosHeader {
  uint16_t self = 0;  // the low 16 bits of the offset, two flag bits below
  uint16_t length = 0;
  std::string record_type;
  std::string record_name;
  uint16_t body_length = 0;

  bool deleted() const { return (self & 3) != 0; }
  bool IsAt(uint64_t offset) const { return (self & ~3u) == (offset & 0xFFFF); }
};

// A name field of the header: its leading name characters, at most 31.
std::string NameAt(const uint8_t* bytes) {
  std::string_view field(reinterpret_cast<const char*>(bytes), kNameBytes);
  std::string_view name = records::LeadingName(field);
  return std::string(name.substr(0, records::kMaxNameLength));
}

DosHeader DecodeHeader(const std::array<uint8_t, kHeaderSize>& bytes) {
  DosHeader header;
  header.self = platform::Get16Le(&bytes[0]);
  header.length = platform::Get16Le(&bytes[2]);
  header.record_type = NameAt(&bytes[kTypeAt]);
  header.record_name = NameAt(&bytes[kNameAt]);
  header.body_length = platform::Get16Le(&bytes[kBodyLengthAt]);
  return header;
}

// Text as a field takes it: line feeds become line breaks, other control
// characters spaces.
std::string FieldText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    if (c == '\n') {
      text += "\r\n";
    } else if (static_cast<uint8_t>(c) < 0x20) {
      text += ' ';
    } else {
      text += c;
    }
  }
  return text;
}

std::optional<uint64_t> DigitsValue(std::string_view digits) {
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

// A field's value as read from a body: its text, and for a typed value
// its kind and the 24-bit word of its key.
// A typed value in the current formats; none when its bytes are not what
// the kind byte says.
std::optional<TypedImportValue> TypedValue(
    const records::ValueSettings& settings, uint8_t kind,
    std::string_view bytes, int field_kind) {
  TypedImportValue value;
  if (kind == kDosDate) {
    std::optional<uint64_t> digits = DigitsValue(bytes);
    if (!digits) return std::nullopt;
    uint64_t year = *digits / 10000, month = *digits / 100 % 100,
             day = *digits % 100;
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    value.kind = records::kKindDate;
    value.word = records::PackDate(
        static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    value.text =
        records::FormatDateWord(settings.country.s_short_date, value.word);
    return value;
  }
  if (kind == kDosTime) {
    std::optional<uint64_t> digits = DigitsValue(bytes);
    if (!digits) return std::nullopt;
    value.kind = records::kKindTime;
    value.word =
        static_cast<uint32_t>((*digits / 100) << 16 | (*digits % 100) << 8);
    value.text = records::FormatTimeWord(settings, value.word);
    return value;
  }
  std::optional<uint64_t> hundredths = DigitsValue(bytes.substr(1));
  if (!hundredths) return std::nullopt;
  bool negative = bytes[0] == '-';
  if (*hundredths > records::kMagnitudeMask) {
    // Beyond what a value of this system holds: the digits as they are.
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu%s%02llu", negative ? "-" : "",
                  static_cast<unsigned long long>(*hundredths / 100),
                  settings.country.s_decimal.c_str(),
                  static_cast<unsigned long long>(*hundredths % 100));
    value.text = text;
    return value;
  }
  value.kind = field_kind == records::kKindCurrency ? records::kKindCurrency
                                                    : records::kKindNumber;
  value.word =
      static_cast<uint32_t>(*hundredths) | (negative ? records::kSignBit : 0);
  value.text = records::FormatValue(
      settings, records::MakeWordKey(value.word, 0), value.kind);
  return value;
}

// The fields of a record body, one after another, each behind its kind
// byte.
class BodyReader {
 public:
  BodyReader(const records::ValueSettings& settings, std::string_view body)
      : settings_(settings), body_(body) {}

  bool AtEnd() const { return at_ >= body_.size(); }

  // The next field's value for a field of `field_kind`.
  TypedImportValue Next(int field_kind) {
    uint8_t kind = static_cast<uint8_t>(body_[at_++]);
    size_t width = 0;
    switch (kind) {
      case kDosDate:
        width = kDateDigits;
        break;
      case kDosNumber:
      case kDosNumberToo:
        width = kNumberBytes;
        break;
      case kDosTime:
        width = kTimeDigits;
        break;
      default: {
        size_t end = body_.find('\0', at_);
        if (end == std::string_view::npos) end = body_.size();
        std::string_view text = body_.substr(at_, end - at_);
        at_ = end + 1;
        return TypedImportValue{FieldText(text)};
      }
    }
    std::string_view bytes = body_.substr(at_, width);
    at_ += bytes.size();
    if (bytes.size() == width) {
      std::optional<TypedImportValue> value =
          TypedValue(settings_, kind, bytes, field_kind);
      if (value) return *value;
    }
    // A value that is not as its kind says keeps its characters.
    return TypedImportValue{FieldText(bytes)};
  }

 private:
  const records::ValueSettings& settings_;
  std::string_view body_;
  size_t at_ = 0;
};

class DosReader {
 public:
  DosReader(ImportSession& session, platform::File& file,
            std::vector<records::DosRecordType> types)
      : session_(session),
        file_(file),
        size_(static_cast<uint64_t>(std::max<int64_t>(file.Size(), 0))),
        types_(std::move(types)) {}

  // Through the offset file: every entry but the free and damaged ones
  // names a record, so one that is not sound stops the import.
  void ReadByTable(platform::File& table) {
    int64_t number = -1;
    uint32_t entry = 0;
    while (session_.running() &&
           engine::NextStoredRecord(table, &number, &entry)) {
      DosHeader header;
      if (entry < kEntryBias || !ReadHeader(entry - kEntryBias, &header)) {
        Corrupt();
        return;
      }
      if (!header.deleted() && !ImportRecord(entry - kEntryBias, header)) {
        return;
      }
    }
  }

  // From the first record on by their lengths, to the end of the file; a
  // tail too short for a header is not a record. A record that claims to
  // reach past the end is the last one that can be read.
  void ReadInSequence() {
    uint64_t offset = kFirstRecord;
    while (session_.running() && offset + kHeaderSize <= size_) {
      DosHeader header;
      if (!ReadHeader(offset, &header)) {
        Corrupt();
        return;
      }
      if (!header.deleted() && !ImportRecord(offset, header)) return;
      offset += header.length + kLengthBias;
      if (offset > size_) {
        Corrupt();
        return;
      }
    }
  }

 private:
  // False when the header cannot be read or does not hold its own offset.
  bool ReadHeader(uint64_t offset, DosHeader* header) {
    std::array<uint8_t, kHeaderSize> bytes{};
    if (file_.ReadAt(offset, bytes) != static_cast<int64_t>(bytes.size())) {
      return false;
    }
    *header = DecodeHeader(bytes);
    return header->IsAt(offset);
  }

  void Corrupt() {
    shell::ShowMessage(session_.app(), session_.db().window, shell::kBtnOk,
                       shell::kMsgMayBeCorrupt);
    session_.Fail();
  }

  const records::DosRecordType* FindType(std::string_view name) const {
    for (const records::DosRecordType& type : types_) {
      if (records::SameName(type.name, name)) return &type;
    }
    return nullptr;
  }

  // Makes the record at `offset` the current one and saves it; false when
  // the import ends.
  bool ImportRecord(uint64_t offset, const DosHeader& header) {
    shell::AppState& app = session_.app();
    engine::DatabaseState& db = session_.db();
    if (!session_.ShowRecordProgress() || !session_.CheckRoom()) return false;
    const records::DosRecordType* type = FindType(header.record_type);
    if (type == nullptr) {
      shell::ShowMessage(app, db.window, shell::kBtnOk,
                         shell::kMsgRecordTypeUndefined, {header.record_type});
      session_.Fail();
      return false;
    }
    uint64_t body_at = offset + kHeaderSize;
    std::string body(header.body_length, '\0');
    if (body_at + body.size() > size_ ||
        file_.ReadAt(body_at, std::span(reinterpret_cast<uint8_t*>(body.data()),
                                        body.size())) !=
            static_cast<int64_t>(body.size())) {
      Corrupt();
      return false;
    }
    db.current_record = records::CurrentRecord{};
    db.current_record.record_type = type->name;
    db.current_record.record_name = header.record_name;
    for (const std::string& name : type->fields) {
      if (!records::CreateFieldSlot(app, db, session_.definitions(),
                                    db.current_record.fields.size(),
                                    records::FieldId(name))) {
        db.current_record = records::CurrentRecord{};
        session_.Fail();
        return false;
      }
    }
    records::ValueSettings settings = records::ValueSettingsOf(app);
    // Values go in as they would be typed, not as a view lines them up.
    settings.view_flags &= ~(records::kJustifyNumbers | records::kSortable);
    BodyReader reader(settings, body);
    for (records::FieldSlot& field : db.current_record.fields) {
      if (reader.AtEnd()) break;
      FillImportedField(settings, reader.Next(records::KindOf(field.type())),
                        &field);
    }
    return session_.SaveRecord();
  }

  ImportSession& session_;
  platform::File& file_;
  uint64_t size_;
  std::vector<records::DosRecordType> types_;
};

// The record types of the DOS definitions file beside the source, else of
// the one in the directory LEXORA names; `Default` with `Text` when none
// defines it. None after the message of a file that cannot be read.
std::optional<std::vector<records::DosRecordType>> DosRecordTypes(
    shell::AppState& app, const std::string& source) {
  std::vector<std::string> candidates = {shell::JoinPath(
      shell::DirectoryPart(source), records::kDosDefinitionsName)};
  const std::string* home =
      shell::FindVariableNoCase(app.environment, "LEXORA");
  if (home != nullptr && !home->empty()) {
    candidates.push_back(shell::JoinPath(*home, records::kDosDefinitionsName));
  }
  records::DosDefinitions definitions;
  for (const std::string& path : candidates) {
    platform::FileInfo info = app.platform.files->Stat(path);
    if (!info.exists || info.is_directory) continue;
    if (!records::ReadDosDefinitions(app, path, records::TextFieldDef(),
                                     &definitions)) {
      return std::nullopt;
    }
    break;
  }
  std::vector<records::DosRecordType>& types = definitions.record_types;
  bool has_default = false;
  for (const records::DosRecordType& type : types) {
    if (records::SameName(type.name, "Default")) has_default = true;
  }
  if (!has_default) types.push_back({"Default", {"Text"}});
  return std::move(types);
}

}  // namespace

void ImportDosDatabase(ImportSession& session, platform::File& file,
                       const std::string& path) {
  std::optional<std::vector<records::DosRecordType>> types =
      DosRecordTypes(session.app(), path);
  if (!types) {
    session.Fail();
    return;
  }
  DosReader reader(session, file, std::move(*types));
  std::unique_ptr<platform::File> table = session.app().platform.files->Open(
      engine::DatabaseFilePath(path, "rot"), platform::OpenMode::kRead);
  if (table != nullptr) {
    reader.ReadByTable(*table);
  } else {
    reader.ReadInSequence();
  }
}

}  // namespace lexora::transfer
