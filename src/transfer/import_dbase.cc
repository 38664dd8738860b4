/*
 * Imports dBASE and FoxPro tables, one record for each row not marked as deleted. ReadLayout turns
 * the file header into offsets and lengths, which ImportDbase uses to cut each row into field
 * values. Dates go through DateValue and memos through ReadMemo, which reads a second file beside
 * the table; other types are taken as trimmed text. Values reach the new record by field name, so
 * the column order of the table does not matter. The layout must be accepted before a memo file is
 * opened or a row read.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "platform/byte_order.h"
#include "platform/files.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_settings.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "shell/text.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/typed_import_value.h"

namespace lexora::transfer {
namespace {

constexpr size_t kMaxDescriptors = 255;
constexpr uint8_t kFoxProMark = 0xF5;
constexpr uint64_t kMemoBlock = 512;

struct DbaseField {
  std::string name;
  char type = 'C';
  size_t offset = 0;  // in the record, after the deletion byte
  size_t length = 0;
};

// The three memo formats differ in how a block number becomes a file position and in how the
// text's length is found; ReadMemo has a branch for each.
enum class MemoKind { kNone, kDbase3, kDbase4, kFoxPro };

struct DbaseLayout {
  uint32_t record_count = 0;
  uint64_t data_offset = 0;
  size_t record_length = 0;
  std::vector<DbaseField> fields;
  MemoKind memo = MemoKind::kNone;
};

// The result is as long as what was really read, and empty when the read fails, so callers detect
// a short file by the size alone.
std::vector<uint8_t> ReadBytes(platform::File& file, uint64_t offset,
                               size_t length) {
  std::vector<uint8_t> bytes(length);
  int64_t got = file.ReadAt(offset, bytes);
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return bytes;
}

// A name fills at most 11 bytes and ends early at a zero byte; a full one has no terminator.
std::string FieldName(const uint8_t* bytes) {
  std::string name;
  for (size_t i = 0; i < 11 && bytes[i] != 0; ++i) {
    name += static_cast<char>(bytes[i]);
  }
  return name;
}

// The layout the header gives, every length and count checked against the
// file; none when it is no dBASE file this reader takes.
std::optional<DbaseLayout> ReadLayout(platform::File& file) {
  std::vector<uint8_t> head = ReadBytes(file, 0, 32);
  // Twelve bytes cover the header bytes used below; the versions with 32-byte descriptors ask for
  // the full 32 further on.
  if (head.size() < 12) return std::nullopt;
  DbaseLayout layout;
  // The top bit tells of a memo file and is left out of the version: 0x83 is version 3 with a
  // memo, and the FoxPro mark 0xF5 gives 117, which the version test below accepts.
  uint8_t version = head[0] & 0x7F;
  if (head[0] == kFoxProMark) {
    layout.memo = MemoKind::kFoxPro;
  } else if (head[0] & 0x80) {
    layout.memo = version == 3 ? MemoKind::kDbase3 : MemoKind::kDbase4;
  }
  size_t descriptor_size;
  uint64_t descriptors_at;
  uint64_t descriptors_end;
  if (version == 2) {
    layout.record_count = platform::Get16Le(&head[1]);
    layout.record_length = platform::Get16Le(&head[6]);
    // This version has a fixed header: descriptors of 16 bytes start at byte 8 and the rows at
    // 521, which leaves space for 32 descriptors.
    layout.data_offset = 521;
    descriptor_size = 16;
    descriptors_at = 8;
    descriptors_end = layout.data_offset;
  } else if (version == 3 || version == 11 || version == 67 || version == 117) {
    if (head.size() < 32) return std::nullopt;
    layout.record_count = platform::Get32Le(&head[4]);
    layout.data_offset = platform::Get16Le(&head[8]);
    layout.record_length = platform::Get16Le(&head[10]);
    descriptor_size = 32;
    descriptors_at = 32;
    descriptors_end = layout.data_offset;
  } else {
    return std::nullopt;
  }
  // A row needs its deletion byte and at least one byte of data. The second test keeps the
  // subtraction below from wrapping to a huge length.
  if (layout.record_length < 2 || descriptors_end <= descriptors_at) {
    return std::nullopt;
  }
  std::vector<uint8_t> block =
      ReadBytes(file, descriptors_at,
                static_cast<size_t>(descriptors_end - descriptors_at));
  // Offsets start at 1, after the deletion byte: fields of 10 and 8 bytes lie at 1 and 11.
  size_t offset = 1;
  for (size_t at = 0; at + descriptor_size <= block.size() &&
                      layout.fields.size() < kMaxDescriptors;
       at += descriptor_size) {
    const uint8_t* d = &block[at];
    // This byte in place of a name ends the descriptor list; what follows up to the rows is not
    // read as fields.
    if (d[0] == 0x0D) break;
    DbaseField field;
    field.name = FieldName(d);
    field.type = static_cast<char>(d[11]);
    field.length = version == 2 ? d[12] : d[16];
    field.offset = offset;
    offset += field.length;
    // A field that ends beyond the row refuses the whole file. Two fields of 10 bytes bring offset
    // to 21, which a row length of 21 allows and one of 20 does not.
    if (offset > layout.record_length) return std::nullopt;
    layout.fields.push_back(field);
  }
  if (layout.fields.empty()) return std::nullopt;
  return layout;
}

// The text of a memo, read from the memo file with every position and
// length checked; empty when the block holds none.
std::string ReadMemo(platform::File& memo, MemoKind kind, uint64_t block,
                     size_t limit) {
  std::vector<uint8_t> bytes;
  if (kind == MemoKind::kDbase3) {
    // This format stores no length: up to limit bytes are read, and the loop at the end cuts the
    // text at its end mark.
    bytes = ReadBytes(memo, block * kMemoBlock, limit);
  } else if (kind == MemoKind::kDbase4) {
    std::vector<uint8_t> head = ReadBytes(memo, block * kMemoBlock, 8);
    if (head.size() < 6) return {};
    // Start and end both count from the beginning of the block, so 8 and 108 mean 100 bytes of
    // text, 8 bytes into the block.
    uint16_t start = platform::Get16Le(&head[2]);
    uint16_t end = platform::Get16Le(&head[4]);
    if (end <= start) return {};
    bytes = ReadBytes(memo, block * kMemoBlock + start,
                      std::min<size_t>(end - start, limit));
  } else {
    std::vector<uint8_t> head = ReadBytes(memo, 0, 8);
    if (head.size() < 8) return {};
    // Here the memo file's own header gives the block size, and its numbers are stored high byte
    // first, unlike those of the table.
    uint16_t block_size = platform::Get16Be(&head[6]);
    if (block_size == 0) return {};
    std::vector<uint8_t> entry = ReadBytes(memo, block * block_size, 8);
    // An entry whose type is not 1 is not text and gives an empty memo.
    if (entry.size() < 8 || platform::Get32Be(&entry[0]) != 1) return {};
    uint32_t length = platform::Get32Be(&entry[4]);
    bytes = ReadBytes(memo, block * block_size + 8,
                      std::min<size_t>(length, limit));
  }
  std::string text;
  for (uint8_t b : bytes) {
    if (b == 0x1A) break;
    // 0x8D is a carriage return with the top bit set, the mark of a soft line break, and becomes
    // an ordinary one.
    text += b == 0x8D ? '\r' : static_cast<char>(b);
  }
  return text;
}

// Fields are padded to their fixed width with blanks or zero bytes; leading blanks are kept.
std::string TrimTrailing(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && (shell::IsWhiteSpace(text[n - 1]) || text[n - 1] == 0)) --n;
  return std::string(text.substr(0, n));
}

// A date field's digits (year, month, day), or its characters when they
// are not a date.
TypedImportValue DateValue(const records::ValueSettings& settings,
                           std::string_view digits) {
  bool ok = false;
  uint32_t value = shell::ParseNumber(digits, &ok);
  if (!ok || digits.size() < 8) return {TrimTrailing(digits)};
  // For 19991231 the divisions give year 1999, month 12 and day 31.
  uint32_t year = value / 10000;
  uint32_t month = value / 100 % 100;
  uint32_t day = value % 100;
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    return {TrimTrailing(digits)};
  }
  TypedImportValue date;
  date.kind = records::kKindDate;
  date.word = records::PackDate(static_cast<int>(year), static_cast<int>(month),
                                static_cast<int>(day));
  // The text is made from the packed date in the user's short date format, so that it agrees with
  // the value beside it.
  date.text = records::FormatDateWord(settings.country.s_short_date, date.word);
  return date;
}

}  // namespace

void ImportDbase(ImportSession& session, const std::string& path) {
  shell::AppState& app = session.app();
  engine::DatabaseState& db = session.db();
  std::unique_ptr<platform::File> file = session.OpenSourceFile(path);
  if (file == nullptr) return;
  std::optional<DbaseLayout> layout = ReadLayout(*file);
  if (!layout) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgNotDbase,
                       {path});
    session.Fail();
    return;
  }
  std::unique_ptr<platform::File> memo;
  if (layout->memo != MemoKind::kNone) {
    std::string memo_path = shell::ChangeExtension(
        path, layout->memo == MemoKind::kFoxPro ? "fpt" : "dbt");
    memo = session.OpenSourceFile(memo_path);
    // A table that calls for a memo file is not imported without it.
    if (memo == nullptr) return;
  }
  // The longest line the settings allow also bounds how much of a memo is read.
  size_t limit = app.settings.max_line;
  records::ValueSettings settings = records::ValueSettingsOf(app);
  for (uint32_t i = 0; i < layout->record_count; ++i) {
    if (!session.ShowRecordProgress()) return;
    std::vector<uint8_t> row = ReadBytes(
        *file, layout->data_offset + uint64_t{i} * layout->record_length,
        layout->record_length);
    // The header's count can exceed the rows present, so a short row or an end-of-file byte ends
    // the import normally.
    if (row.size() < layout->record_length || row[0] == 0x1A) return;
    // An asterisk in the first byte marks a deleted row.
    if (row[0] == '*') continue;
    if (!session.BeginRecord(session.settings().record_type)) return;
    records::CurrentRecord& record = db.current_record;
    for (const DbaseField& field : layout->fields) {
      // A column with no field of its name in the record type is left out; if the name occurs more
      // than once, the first occurrence is filled.
      int index = records::FindField(record, records::FieldId(field.name), 1);
      if (index < 0) continue;
      std::string_view bytes(reinterpret_cast<const char*>(&row[field.offset]),
                             field.length);
      TypedImportValue value;
      if (field.type == 'D') {
        value = DateValue(settings, bytes);
      } else if (field.type == 'M') {
        bool ok = false;
        uint32_t block = shell::ParseNumber(bytes, &ok);
        // A blank memo field holds no digits and gives an empty value, as does a memo column when
        // the header announced no memo file.
        if (ok && memo != nullptr) {
          value.text = ReadMemo(*memo, layout->memo, block, limit);
        }
      } else {
        value.text = TrimTrailing(bytes);
      }
      FillImportedField(settings, value,
                        &record.fields[static_cast<size_t>(index)]);
    }
    if (!session.SaveRecord()) return;
  }
}

}  // namespace lexora::transfer
