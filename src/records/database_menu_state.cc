/*
 * Sums up a database as bits of the menu state word. DatabaseMenuState gathers rights, lock,
 * password, view and layout first, and goes on to the record and its current field only when the
 * hit list has an entry. The shell reaches it through the function pointer that
 * InstallDatabaseMenuState sets in AppState.
 */
#include "records/database_menu_state.h"

#include "editor/field_editor.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/password.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"

namespace lexora::records {
namespace {

// The field holding the caret: while a record is shown, the record's
// current field.
const FieldSlot* CurrentField(const engine::DatabaseState& db) {
  if (db.hit_list.empty()) return nullptr;
  const CurrentRecord& record = db.current_record;
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return nullptr;
  }
  return &record.fields[record.current_field];
}

uint32_t FieldBits(const FieldSlot& field) {
  uint32_t state = 0;
  uint16_t type = field.type();
  uint8_t type_char = TypeCharacter(type);
  if (type == kTypeGraphic) state |= shell::kStateGraphicField;
  if (type == kTypeCalculated) state |= shell::kStateCalculatedField;
  // These three are told by the character in the type word, where graphic and calculated fields
  // are told by the whole word.
  if (type_char == 'L' || type_char == 'T' || type_char == 'W') {
    state |= shell::kStateTextField;
  }
  if (field.def.attributes & kAttrVocabulary) state |= shell::kStateVocabulary;
  if (field.def.attributes & kAttrPickList) state |= shell::kStatePickList;
  const editor::FieldEditor* editor = field.editor.get();
  // Without an editor the type and attribute bits still count, but the editable, empty and
  // selection bits stay off.
  if (editor == nullptr) return state;
  // A field showing a derived text, or a filled write-once field, takes
  // no typing.
  if (!editor->read_only()) state |= shell::kStateFieldEditable;
  // Judged by what the editor holds, not by the detached text.
  if (editor->length() == 0) state |= shell::kStateFieldEmpty;
  if (editor->selection_start() != editor->selection_end()) {
    state |= shell::kStateSelection;
  }
  return state;
}

}  // namespace

uint32_t DatabaseMenuState(shell::AppState& app,
                           const engine::DatabaseState& db) {
  uint32_t state = 0;
  bool can_change = engine::CanChange(app, db);
  bool locked = (db.record_flags & engine::kRecordLockedElsewhere) != 0;
  if (can_change) state |= shell::kStateCanChange;
  if (!locked) state |= shell::kStateRecordNotLocked;
  if (!engine::HeaderPassword(db.header).empty())
    state |= shell::kStatePassword;
  if (db.state_flags & engine::kStateSourceView)
    state |= shell::kStateSourceView;
  if (db.layout) {
    state |= shell::kStateLayoutOpen;
    if (!db.layout->read_only) state |= shell::kStateLayoutWritable;
  }

  const engine::HitListState& hits = db.hit_list;
  // Tested before the early return, so the bit is given even while the current hit list is empty.
  if (hits.stack_top != hits.stack_bottom) state |= shell::kStateStacked;
  if (hits.empty()) return state;
  state |= shell::kStateHitList;

  const CurrentRecord& record = db.current_record;
  if (!record.fields.empty()) state |= shell::kStateRecordShown;
  if (record.fields.size() > 1) state |= shell::kStateSeveralFields;
  // A modified record counts as changed only while the database can be changed and the record is
  // not locked elsewhere.
  if ((db.record_flags & engine::kRecordModified) && can_change && !locked) {
    state |= shell::kStateRecordChanged;
  }
  if (!record.parents.empty()) state |= shell::kStateParents;
  if (!record.children.empty()) state |= shell::kStateChildren;
  // A current_field outside the list gives no field, and the record's own bits then stand alone.
  if (const FieldSlot* field = CurrentField(db)) {
    state |= FieldBits(*field);
  }
  return state;
}

void InstallDatabaseMenuState(shell::AppState& app) {
  app.database_menu_state = DatabaseMenuState;
}

}  // namespace lexora::records
