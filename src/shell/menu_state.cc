/*
 * Computes the menu state word by testing the active database, its current record and field, the
 * window, the clipboard and the settings. MenuState starts from zero and adds DatabaseBits only
 * when a database is active; DatabaseBits in turn adds FieldBits only when CurrentField finds a
 * field. A clear bit can therefore mean that there was nothing to test.
 */
#include "shell/menu_state.h"

#include "editor/field_editor.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/password.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/clipboard_text.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::shell {
namespace {

// The field holding the caret: while a record is shown, the record's
// current field.
const records::FieldSlot* CurrentField(const engine::DatabaseState& db) {
  // With an empty hit list no field counts as current, whatever current_record holds.
  if (db.hit_list.empty()) return nullptr;
  const records::CurrentRecord& record = db.current_record;
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return nullptr;
  }
  return &record.fields[record.current_field];
}

// The type and attribute bits need only the field, the others its editor. Without an editor both
// kStateFieldEditable and kStateFieldEmpty stay clear, so a clear kStateFieldEmpty does not prove
// that the field holds text.
uint32_t FieldBits(const records::FieldSlot& field) {
  uint32_t state = 0;
  uint16_t type = field.type();
  uint8_t type_char = records::TypeCharacter(type);
  if (type == records::kTypeGraphic) state |= kStateGraphicField;
  if (type == records::kTypeCalculated) state |= kStateCalculatedField;
  if (type_char == 'L' || type_char == 'T' || type_char == 'W') {
    state |= kStateTextField;
  }
  if (field.def.attributes & records::kAttrVocabulary)
    state |= kStateVocabulary;
  if (field.def.attributes & records::kAttrPickList) state |= kStatePickList;
  const editor::FieldEditor* editor = field.editor.get();
  if (editor == nullptr) return state;
  // A field showing a derived text, or a filled write-once field, takes
  // no typing.
  if (!editor->read_only()) state |= kStateFieldEditable;
  if (editor->length() == 0) state |= kStateFieldEmpty;
  if (editor->selection_start() != editor->selection_end()) {
    state |= kStateSelection;
  }
  return state;
}

uint32_t DatabaseBits(AppState& app, const engine::DatabaseState& db) {
  uint32_t state = kStateDatabaseActive;
  bool can_change = engine::CanChange(app, db);
  bool locked = (db.record_flags & engine::kRecordLockedElsewhere) != 0;
  if (can_change) state |= kStateCanChange;
  if (!locked) state |= kStateRecordNotLocked;
  if (!engine::HeaderPassword(db.header).empty()) state |= kStatePassword;
  if (db.state_flags & engine::kStateSourceView) state |= kStateSourceView;

  const engine::HitListState& hits = db.hit_list;
  // Tested before the return below, so that stacked hit lists are reported even while the current
  // one is empty.
  if (hits.stack_top != hits.stack_bottom) state |= kStateStacked;
  if (hits.empty()) return state;
  state |= kStateHitList;

  const records::CurrentRecord& record = db.current_record;
  if (!record.fields.empty()) state |= kStateRecordShown;
  if (record.fields.size() > 1) state |= kStateSeveralFields;
  // A modified record counts as changed only if the database can be changed and no one else has
  // the record locked.
  if ((db.record_flags & engine::kRecordModified) && can_change && !locked) {
    state |= kStateRecordChanged;
  }
  if (!record.parents.empty()) state |= kStateParents;
  if (!record.children.empty()) state |= kStateChildren;
  if (const records::FieldSlot* field = CurrentField(db)) {
    state |= FieldBits(*field);
  }
  // Screen layouts do not exist yet: kStateLayoutOpen and
  // kStateLayoutWritable stay clear.
  return state;
}

}  // namespace

uint32_t MenuState(AppState& app) {
  uint32_t state = 0;
  if (engine::DatabaseState* db = ActiveDatabase(app)) {
    state |= DatabaseBits(app, *db);
  }
  DatabaseWindow* window = ActiveWindow(app);
  if (window != nullptr && window->show_state == ShowState::kMaximized) {
    state |= kStateMaximized;
  }
  if (!ClipboardText(app).empty()) state |= kStateClipboardText;
  if (app.settings.view_flags & 0x1) state |= kStateButtonBars;
  // has_value comes first because the next test dereferences the optional. Either of the two
  // search flags is enough, but a block of one element or none does not count as synonyms.
  if (app.word_lists.synonyms.has_value() &&
      app.word_lists.synonyms->block.size() > 1 &&
      (app.settings.search_flags & (0x02 | 0x10))) {
    state |= kStateSynonyms;
  }
  return state;
}

}  // namespace lexora::shell
