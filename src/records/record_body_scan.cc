/*
 * Walks the stored record body in app.record_buffer and collects the texts of the wanted fields
 * without building the record's slots. The walk mirrors LoadRecordBody step by step: the same
 * length clamp, entry headers, skipped pictures and failure tests, so a change to one has to be
 * made in the other. Each wanted entry is unscrambled first, then formatted or converted, and last
 * passed through AsEditorGives with the case rule CaseStyle finds. The current record in db is
 * left as it is.
 */
#include "records/record_body_scan.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "engine/mac_charset.h"
#include "records/definitions.h"
#include "records/field_id.h"
#include "records/record_body.h"
#include "records/record_body_layout.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_settings.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

constexpr uint16_t kCaseStyles = editor::kStyleUpperCase |
                                 editor::kStyleLowerCase |
                                 editor::kStyleInitialCaps;

// The case rule a slot of `id` would get from its definition, as
// CreateFieldSlot finds it.
uint16_t CaseStyle(const Definitions& defs, uint16_t id) {
  // An id without a definition falls back to the "Text" definition, and to the built-in text field
  // when that is not defined either. The read-only argument can be false because the mask keeps
  // nothing but the case bits.
  int i = FieldIndexById(defs.fields, id);
  if (i < 0) i = FieldIndexById(defs.fields, FieldId("Text"));
  if (i < 0) return EditorStyle(TextFieldDef(), false) & kCaseStyles;
  return EditorStyle(defs.fields[i], false) & kCaseStyles;
}

// What an editor loaded with `text` gives back: the case rule forced on it
// (through an editor, so that the rule is the editor's own), soft line ends
// left out.
std::string AsEditorGives(std::string text, uint16_t case_style) {
  // The editor is built just for fields with a case rule; for the others, dropping the soft line
  // ends gives the same text at less cost.
  if (case_style != 0) {
    editor::FieldEditor editor;
    editor.set_style(case_style);
    editor.LoadText(text);
    return editor.Text();
  }
  if (text.find(editor::kSoftLineEnd) != std::string::npos) {
    text.erase(std::remove(text.begin(), text.end(), editor::kSoftLineEnd),
               text.end());
  }
  return text;
}

}  // namespace

BodyScan ScanRecordBody(shell::AppState& app, engine::DatabaseState& db,
                        const std::function<bool(uint16_t, uint16_t)>& wanted,
                        std::vector<ScannedField>* fields) {
  fields->clear();
  const bool foreign = db.foreign();
  const uint8_t* body = app.record_buffer.data();
  // The stored length loses its top bit and is cut to the buffer's size, so that a damaged length
  // cannot lead the walk past the buffer.
  size_t length = std::min<size_t>(platform::Get32Le(body + 2) & 0x7FFFFFFF,
                                   app.record_buffer.size());
  if (length < kBodyHeaderSize) {
    shell::LogExtended(app, shell::kExtBodyDataTooLong);
    return BodyScan::kFailed;
  }
  const uint8_t* end = body + length;
  size_t entries =
      std::min<size_t>(platform::Get16Le(body + 6), kMaxBodyEntries);
  const Definitions& defs = ActiveDefinitions(app, &db);
  const bool source_view = (db.state_flags & engine::kStateSourceView) != 0;
  // Filled at the first wanted typed value, so a scan of text fields alone never gathers the
  // settings.
  std::optional<ValueSettings> settings;
  const uint8_t* p = body + kBodyHeaderSize;
  size_t slots = 0;
  bool trailer_read = false;
  for (size_t i = 0; i < entries; ++i) {
    if (end - p < static_cast<ptrdiff_t>(kEntryHeaderSize)) break;
    uint16_t id = BodyWord(p, foreign);
    uint16_t type = BodyWord(p + 2, foreign);
    uint16_t n = BodyWord(p + 4, foreign);
    const uint8_t* data = p + kEntryHeaderSize;
    // This is tested before `wanted` is asked, since loading fails on a damaged entry whoever
    // wants it. Fields collected so far stay in *fields, so the result has to be looked at first.
    if (end - data < n) {
      shell::LogExtended(app, shell::kExtBodyDataTooLong);
      return BodyScan::kFailed;
    }
    p = data + n;
    if (id == 0) {
      trailer_read = true;
      break;
    }
    const bool encrypted = (type & kEncryptedBit) != 0;
    type &= ~kEncryptedBit;
    if (foreign && TypeCharacter(type) == 'G') continue;
    // Unwanted fields count too, because loading would make a slot for each; skipped foreign
    // pictures do not.
    if (++slots > kMaxFields) return BodyScan::kNeedsSlots;
    if (!wanted(id, type)) continue;
    ScannedField& field = fields->emplace_back(ScannedField{id, type, {}});
    if (n == 0) continue;
    std::string text(reinterpret_cast<const char*>(data), n);
    if (encrypted) ScrambleFieldData(&text);
    if (IsTypedKind(type)) {
      if (!settings) settings.emplace(ValueSettingsOf(app));
      field.text =
          AsEditorGives(FormatValue(*settings, ValueKey{text}, KindOf(type)),
                        CaseStyle(defs, id));
      continue;
    }
    if (foreign) engine::MacToWindowsString(&text);
    // Loading keeps such a text apart from the editor as the detached text, so no case rule
    // touches it here.
    if (!source_view && ShowsDerivedText(type, text)) {
      field.text = std::move(text);
    } else {
      field.text = AsEditorGives(std::move(text), CaseStyle(defs, id));
    }
  }
  // A body of nothing but foreign pictures and no trailer ends here too, as it does in loading.
  if (!trailer_read && slots == 0) {
    shell::LogExtended(app, shell::kExtBodyDataTooLong);
    return BodyScan::kFailed;
  }
  return BodyScan::kRead;
}

}  // namespace lexora::records
