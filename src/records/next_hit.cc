/*
 * Finds the next place in the current record that matches the search's terms and selects it.
 * MoveToNextHit walks forward through the fields, trying a typed one as a single value with
 * HitValue and any other word by word with HitWordFrom. Both ask IsHitTerm, which looks in
 * db.hit_list.hit_terms. Focus and selection stay untouched until a hit is found.
 */
#include "records/next_hit.h"

#include <optional>
#include <string>

#include "editor/field_editor.h"
#include "editor/find_text.h"
#include "engine/database_state.h"
#include "engine/stopwords.h"
#include "engine/term_key.h"
#include "engine/word_chars.h"
#include "records/record_body.h"
#include "records/record_view_focus.h"
#include "records/type_word.h"
#include "records/value_settings.h"
#include "shell/app_state.h"

namespace lexora::records {
namespace {

// A search restricted to a field keeps its terms under that field's id;
// any other under 0.
bool IsHitTerm(const engine::KeySet& terms, std::string value,
               uint16_t field_id, int kind) {
  // The same key is tried under field id 0 first, then under the field's own id.
  engine::TermKey key{std::move(value), 0};
  if (terms.Contains(engine::KeySetEntry(key, kind))) return true;
  key.field_id = field_id;
  return terms.Contains(engine::KeySetEntry(key, kind));
}

std::optional<editor::TextMatch> HitWordFrom(shell::AppState& app,
                                             const engine::KeySet& terms,
                                             const FieldSlot& slot,
                                             size_t offset) {
  const std::string& text = slot.editor->buffer();
  auto word_char = [&](size_t i) {
    return engine::IsWordChar(app, static_cast<uint8_t>(text[i]));
  };
  // In "cats dog" an offset of 2 moves on to 4, so the first word tried is "dog"; an offset of 5
  // stays, being the start of that word.
  size_t i = offset;
  // A word the offset falls inside does not start at or after it.
  while (i > 0 && i < text.size() && word_char(i - 1) && word_char(i)) ++i;
  while (i < text.size()) {
    if (!word_char(i)) {
      ++i;
      continue;
    }
    size_t start = i;
    std::string value;
    // The loop runs to the word's end even after `value` is full, so the lookup uses the cut key
    // while the selection covers the whole word.
    for (; i < text.size() && word_char(i); ++i) {
      if (value.size() < engine::kMaxWordLength) {
        value.push_back(static_cast<char>(
            engine::FoldChar(app, static_cast<uint8_t>(text[i]))));
      }
    }
    if (IsHitTerm(terms, value, slot.id(), engine::kKindWord)) {
      return editor::TextMatch{start, i};
    }
  }
  return std::nullopt;
}

std::optional<editor::TextMatch> HitValue(shell::AppState& app,
                                          const engine::KeySet& terms,
                                          const FieldSlot& slot,
                                          size_t offset) {
  // A value starts at 0, so any later offset is already past it; without this test a search
  // continued inside the field would find the same value again.
  if (offset > 0) return std::nullopt;
  ValueKey key = StoredValueKey(ValueSettingsOf(app), slot);
  if (key.empty() || !IsHitTerm(terms, std::string(key.proper()), slot.id(),
                                KindOf(slot.type()))) {
    return std::nullopt;
  }
  return editor::TextMatch{0, slot.editor->length()};
}

}  // namespace

bool MoveToNextHit(shell::AppState& app, engine::DatabaseState& db, int field,
                   size_t offset) {
  const engine::KeySet& terms = db.hit_list.hit_terms;
  if (terms.key_count() == 0) return false;
  std::vector<FieldSlot>& fields = db.current_record.fields;
  // The offset applies to the starting field only and is reset to 0 for those after it. A negative
  // `field` starts at the first one.
  for (int i = field < 0 ? 0 : field; i < static_cast<int>(fields.size());
       ++i, offset = 0) {
    FieldSlot& slot = fields[i];
    if (slot.picture) continue;
    std::optional<editor::TextMatch> hit =
        IsTypedKind(slot.type()) ? HitValue(app, terms, slot, offset)
                                 : HitWordFrom(app, terms, slot, offset);
    if (!hit) continue;
    // The selection is set before KeepCaretVisible so that the view follows the new position.
    FocusField(app, db, i);
    slot.editor->SetSelection(hit->start, hit->end);
    KeepCaretVisible(app, db);
    return true;
  }
  return false;
}

}  // namespace lexora::records
