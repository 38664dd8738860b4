#include "records/record_terms.h"

#include <array>

#include "engine/database_state.h"
#include "engine/stopwords.h"
#include "engine/term_key.h"
#include "engine/word_chars.h"
#include "records/current_record.h"
#include "records/field_def.h"
#include "records/record_body.h"
#include "records/type_word.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "records/value_settings.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

constexpr char kButtonStart = 0x11;
constexpr char kButtonEnd = 0x10;
// A typed value's key: length byte, three key bytes and the 16-bit slot.
constexpr size_t kTypedKeySize = 6;

bool IsIndexed(const FieldSlot& slot, std::string_view text) {
  if ((slot.def.attributes & kAttrUnindexed) != 0) return false;
  if ((slot.type() & kTypeUnindexed) != 0) return false;
  return text.empty() || text.front() != '=';
}

bool AddKey(shell::AppState& app, engine::KeySet& set,
            const engine::TermKey& key, int kind) {
  return set.Add(app, engine::KeySetEntry(key, kind));
}

void AddTypedValue(shell::AppState& app, const ValueSettings& settings,
                   const FieldSlot& slot, engine::KeySet& set) {
  ValueKey key = StoredValueKey(settings, slot);
  if (key.empty()) return;
  // The field id is part of the key, so the same value in two different fields gives two keys.
  AddKey(app, set, engine::TermKey{std::string(key.proper()), slot.id()},
         KindOf(slot.type()));
}

void AddNameTerm(shell::AppState& app, std::string_view text, int kind,
                 engine::KeySet& set) {
  std::string value = NameTermValue(app, text);
  // A text that does not begin with a name character has no term: an
  // empty value would be a key no search can reach.
  if (value.empty()) return;
  AddKey(app, set, engine::TermKey{value, 0}, kind);
}

}  // namespace

bool AddTextWords(shell::AppState& app, const engine::DatabaseState& db,
                  std::string_view text, uint16_t field_id,
                  engine::KeySet& set) {
  size_t i = 0;
  const size_t n = text.size();
  // Each word's key-set entry is made in place, with nothing allocated: its
  // folded characters, then the field id and the kind.
  std::array<char, engine::kMaxWordLength + engine::kKeySetEntryTail> entry;
  // Most databases built for searching every word have no stopwords.
  const bool has_stopwords = db.stopwords.key_count() != 0;
  while (i < n) {
    uint8_t c = static_cast<uint8_t>(text[i]);
    if (text[i] == kButtonStart) {
      size_t end = text.find(kButtonEnd, i + 1);
      i = end == std::string_view::npos ? n : end + 1;
      continue;
    }
    if (!engine::IsWordChar(app, c)) {
      ++i;
      continue;
    }
    size_t length = 0;
    // The set's hash of the entry, taken as its bytes are made.
    uint16_t hash = 0;
    for (; i < n && engine::IsWordChar(app, static_cast<uint8_t>(text[i]));
         ++i) {
      if (length < engine::kMaxWordLength) {
        const uint8_t folded =
            engine::FoldChar(app, static_cast<uint8_t>(text[i]));
        entry[length++] = static_cast<char>(folded);
        hash = engine::KeySet::HashStep(hash, folded);
      }
    }
    if (has_stopwords &&
        engine::IsStopword(db, std::string_view(entry.data(), length))) {
      continue;
    }
    char* tail = entry.data() + length;
    engine::PutKeySetEntryTail(field_id, engine::kKindWord, tail);
    for (size_t t = 0; t < engine::kKeySetEntryTail; ++t) {
      hash = engine::KeySet::HashStep(hash, static_cast<uint8_t>(tail[t]));
    }
    if (!set.Add(
            app,
            std::string_view(entry.data(), length + engine::kKeySetEntryTail),
            hash)) {
      return false;
    }
  }
  return true;
}

std::string NameTermValue(const shell::AppState& app, std::string_view text) {
  std::string value;
  for (char c : text) {
    // "Smith-Jones" stops at the hyphen and gives the folded "Smith".
    if (!shell::IsNameChar(c) || value.size() == kMaxNameTermLength) break;
    value.push_back(
        static_cast<char>(engine::FoldChar(app, static_cast<uint8_t>(c))));
  }
  return value;
}

void BuildRecordTerms(shell::AppState& app, const engine::DatabaseState& db,
                      engine::KeySet& set) {
  const CurrentRecord& record = db.current_record;
  ValueSettings settings = ValueSettingsOf(app);
  std::string scratch;
  for (const FieldSlot& slot : record.fields) {
    const std::string_view text = slot.StoredView(scratch);
    if (!IsIndexed(slot, text)) continue;
    // A typed field's value decides, not its text: a value may show as
    // nothing.
    if (IsTypedKind(slot.type())) {
      AddTypedValue(app, settings, slot, set);
      continue;
    }
    if (!text.empty()) AddTextWords(app, db, text, slot.id(), set);
  }
  AddNameTerm(app, record.record_type, engine::kKindRecordType, set);
  AddNameTerm(app, record.record_name, engine::kKindRecordName, set);
}

}  // namespace lexora::records
