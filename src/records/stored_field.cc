/*
 * Reads one value out of a record block in the database file by walking the block's entries. An
 * entry is a header of id, type word and data length, then that many data bytes; id 0 marks the
 * trailer, which holds the record's type and name. ReadStoredField turns a record number into an
 * offset and leaves the walk to ReadStoredFieldAt, which skips data until the wanted entry turns
 * up. An entry that cannot be read or overruns the block ends the walk without a result.
 */
#include "records/stored_field.h"

#include <array>
#include <span>

#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_block.h"
#include "platform/byte_order.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_settings.h"

namespace lexora::records {

namespace {

constexpr size_t kEntryHeaderSize = 6;
// Bounds the walk whatever entry count the block header states.
constexpr size_t kMaxEntries = 161;

enum class Wanted { kField, kFirst, kType, kName };

// A read that ends early counts as failed, so the walk does not go on with a partly filled buffer.
bool ReadExactly(platform::File& file, uint64_t at, std::span<uint8_t> data) {
  return file.ReadAt(at, data) == static_cast<int64_t>(data.size());
}

// String `index` of trailer data, as far as it is terminated.
std::string TrailerString(const std::string& data, int index) {
  // With "Letter\0Smith\0", index 0 gives "Letter" and index 1 gives "Smith"; a string without its
  // NUL comes back empty.
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t end = data.find('\0', start);
    if (end == std::string::npos) return {};
    start = end + 1;
  }
  if (start >= data.size()) return {};
  size_t end = data.find('\0', start);
  if (end == std::string::npos) return {};
  return data.substr(start, end - start);
}

}  // namespace

std::optional<std::string> ReadStoredField(shell::AppState& app,
                                           engine::DatabaseState& db,
                                           int64_t number,
                                           std::string_view name,
                                           size_t max_length, bool convert) {
  if (db.tex_file == nullptr || db.abandoned()) return std::nullopt;
  return ReadStoredFieldAt(app, db, engine::RecordOffset(db.offsets, number),
                           name, max_length, convert);
}

std::optional<std::string> ReadStoredFieldAt(shell::AppState& app,
                                             engine::DatabaseState& db,
                                             int64_t offset,
                                             std::string_view name,
                                             size_t max_length, bool convert) {
  if (db.tex_file == nullptr || db.abandoned()) return std::nullopt;
  Wanted wanted = Wanted::kField;
  if (name == "(First)") wanted = Wanted::kFirst;
  if (name == "(Type)") wanted = Wanted::kType;
  if (name == "(Name)") wanted = Wanted::kName;
  uint16_t wanted_id = wanted == Wanted::kField ? FieldId(name) : 0;
  // Id 0 belongs to the trailer, so a name that yields 0 has to stop here or it would match the
  // trailer entry.
  if (wanted == Wanted::kField && wanted_id == 0) return std::nullopt;

  if (offset <= 0) return std::nullopt;
  platform::File& file = *db.tex_file;
  const bool foreign = db.foreign();
  uint64_t at = static_cast<uint64_t>(offset);
  engine::BlockHeaderBytes head;
  if (!ReadExactly(file, at, head)) return std::nullopt;
  engine::BlockHeader header = engine::DecodeBlockHeader(head.data(), foreign);
  if (!engine::IsValidBlockHeader(header, at)) return std::nullopt;
  const uint64_t end = at + header.length();
  uint64_t pos = at + engine::kBlockHeaderSize;
  size_t entries = std::min<size_t>(header.entry_count, kMaxEntries);
  for (size_t i = 0; i < entries; ++i) {
    std::array<uint8_t, kEntryHeaderSize> entry;
    if (end - pos < kEntryHeaderSize || !ReadExactly(file, pos, entry)) {
      return std::nullopt;
    }
    // A foreign file holds these words high byte first.
    auto get = [&](size_t k) {
      return foreign ? platform::Get16Be(&entry[k])
                     : platform::Get16Le(&entry[k]);
    };
    uint16_t id = get(0);
    uint16_t type = get(2);
    uint16_t n = get(4);
    pos += kEntryHeaderSize;
    // Has to come before the data is skipped or read: a length past the block's end would take the
    // walk into whatever follows and make the unsigned end - pos wrap on the next round.
    if (end - pos < n) return std::nullopt;
    bool trailer = id == 0;
    // "(First)" takes the first entry that is not the trailer; "(Type)" and "(Name)" both take the
    // trailer and differ in the string picked from it.
    bool match = wanted == Wanted::kField   ? id == wanted_id
                 : wanted == Wanted::kFirst ? !trailer
                                            : trailer;
    if (!match) {
      if (trailer) return std::nullopt;  // nothing follows the trailer
      pos += n;
      continue;
    }
    std::string data(n, '\0');
    if (!ReadExactly(file, pos,
                     std::span<uint8_t>(reinterpret_cast<uint8_t*>(data.data()),
                                        data.size()))) {
      return std::nullopt;
    }
    if (trailer) {
      data = TrailerString(data, wanted == Wanted::kType ? 0 : 1);
    } else if (convert && n != 0 && (type & 0x80) == 0 && IsTypedKind(type)) {
      // The stored bytes are already a full key, length byte and slot included. Data whose type
      // word has bit 0x80 set does not get here and stays raw.
      data = FormatValue(ValueSettingsOf(app), ValueKey{data}, KindOf(type));
    }
    // Cutting comes after the conversion, which needs the whole key, so max_length counts bytes of
    // the final text.
    if (data.size() > max_length) data.resize(max_length);
    return data;
  }
  return std::nullopt;
}

}  // namespace lexora::records
