/*
 * Reduces the chosen contents of one record to a checksum and a digest, so that records can be
 * compared without keeping their text. SignRecord resolves the chosen names and then goes one of
 * two ways: over the characters of the fields in record order, or over the record's index terms in
 * sorted order. Both ways feed the two sums piece by piece, so the order of the pieces matters,
 * and set readable at the end.
 */
#include "search/dedupe_signature.h"

#include <algorithm>

#include "engine/database_state.h"
#include "engine/key_set.h"
#include "engine/stopwords.h"
#include "records/current_record.h"
#include "records/field_id.h"
#include "records/record_terms.h"
#include "search/field_choices.h"
#include "shell/checksum.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

// FNV-1a, 64 bits: cheap, and wide enough that two different contents in
// one hit list practically never share it.
class Digest {
 public:
  // The length goes in first so that the borders between pieces count: "ab" then "c" gives other
  // bytes than "a" then "bc".
  void Add(std::string_view bytes) {
    AddLength(bytes.size());
    for (char c : bytes) Byte(static_cast<uint8_t>(c));
  }
  void AddLength(size_t n) {
    // Four bytes, the low one first: 300 goes in as 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) {
      Byte(static_cast<uint8_t>(n >> shift));
    }
  }
  uint64_t value() const { return value_; }

 private:
  void Byte(uint8_t b) {
    value_ ^= b;
    value_ *= 0x100000001B3ull;
  }
  uint64_t value_ = 0xCBF29CE484222325ull;
};

// The names of a DedupeChoice resolved for comparing: the three special names become flags and the
// others field ids. A name whose id is 0 is dropped.
struct Chosen {
  bool all = false;
  bool first = false;
  bool name = false;
  bool type = false;
  std::vector<uint16_t> ids;

  explicit Chosen(const DedupeChoice& choice) : all(choice.all()) {
    for (const std::string& n : choice.names) {
      if (shell::EqualsNoCase(n, kFirstFieldName)) {
        first = true;
      } else if (shell::EqualsNoCase(n, kRecordNameName)) {
        name = true;
      } else if (shell::EqualsNoCase(n, kRecordTypeName)) {
        type = true;
      } else if (uint16_t id = records::FieldId(n); id != 0) {
        ids.push_back(id);
      }
    }
  }
  bool Takes(uint16_t id) const {
    return all || std::find(ids.begin(), ids.end(), id) != ids.end();
  }
};

RecordSignature SignCharacters(const records::CurrentRecord& record,
                               const Chosen& chosen) {
  RecordSignature signature;
  Digest digest;
  uint32_t seed = 0;
  if (chosen.all || chosen.type) {
    // The type's id fills the upper 16 bits and the name's id the lower: 0x12 and 0x34 make
    // 0x00120034. Widening before the shift keeps the arithmetic unsigned.
    seed |= uint32_t{records::FieldId(record.record_type)} << 16;
    // Type and name are digested without regard to case, while field text goes in unchanged below,
    // so there "Smith" and "SMITH" differ.
    digest.Add(shell::ToLower(record.record_type));
  }
  if (chosen.all || chosen.name) {
    seed |= records::FieldId(record.record_name);
    digest.Add(shell::ToLower(record.record_name));
  }
  uint32_t checksum = seed;
  for (size_t i = 0; i < record.fields.size(); ++i) {
    const records::FieldSlot& slot = record.fields[i];
    const bool by_name = chosen.Takes(slot.id());
    if (!by_name && !(i == 0 && chosen.first)) continue;
    std::string text = slot.ShownText();
    checksum = shell::Checksum32(text, checksum);
    if (text.empty()) continue;
    // "(First)" compares first fields whatever field each is; a field
    // chosen by name is compared with the same field.
    digest.AddLength(by_name ? slot.id() : 0);
    digest.Add(text);
  }
  signature.checksum = checksum;
  signature.digest = digest.value();
  signature.readable = true;
  return signature;
}

RecordSignature SignWords(shell::AppState& app, const engine::DatabaseState& db,
                          const records::CurrentRecord& record,
                          const Chosen& chosen) {
  engine::KeySet set = engine::NewTermKeySet(app);
  records::BuildRecordTerms(app, db, set);
  const uint16_t first_id = record.fields.empty() ? 0 : record.fields[0].id();
  std::vector<std::string> terms;
  std::string_view entry;
  set.StartIteration();
  while (set.Next(&entry, nullptr)) {
    engine::TermKey key;
    int kind = -1;
    if (!engine::SplitKeySetEntry(entry, &key, &kind)) continue;
    bool take = chosen.all;
    if (kind == engine::kKindRecordType) {
      take = take || chosen.type;
    } else if (kind == engine::kKindRecordName) {
      take = take || chosen.name;
    } else {
      // Terms are matched by field id and not by position, so "(First)" also takes the words of a
      // later field that has the first one's id.
      take = take || chosen.Takes(key.field_id) ||
             (chosen.first && key.field_id == first_id);
    }
    // Kept as a copy, since `entry` is a view that the next step of the iteration replaces.
    if (take) terms.emplace_back(entry);
  }
  std::sort(terms.begin(), terms.end());
  RecordSignature signature;
  Digest digest;
  for (const std::string& term : terms) {
    // For the checksum each term is led by its length in one byte: a term of 5 bytes goes in as 6,
    // the first of them 5. The digest adds its own length.
    std::string prefixed(1, static_cast<char>(term.size()));
    prefixed += term;
    signature.checksum = shell::Checksum32(prefixed, signature.checksum);
    digest.Add(term);
  }
  signature.digest = digest.value();
  signature.readable = true;
  return signature;
}

}  // namespace

std::vector<std::string> SplitFieldNames(std::string_view text) {
  std::vector<std::string> names;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && shell::IsWhiteSpace(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !shell::IsWhiteSpace(text[i])) ++i;
    // White space at the end leaves start and i both at the end of the text, which must not add an
    // empty name: " a  b " gives "a" and "b".
    if (i > start) names.emplace_back(text.substr(start, i - start));
  }
  return names;
}

RecordSignature SignRecord(shell::AppState& app,
                           const engine::DatabaseState& db,
                           const records::CurrentRecord& record,
                           const DedupeChoice& choice) {
  Chosen chosen(choice);
  return choice.indexed_words ? SignWords(app, db, record, chosen)
                              : SignCharacters(record, chosen);
}

}  // namespace lexora::search
