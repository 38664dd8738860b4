/*
 * Edits the field list of a database's current record: inserting, splitting, joining, deleting,
 * retyping and reordering fields. The operations share that list, the index of the current field
 * and the record's modified flag, which is set once an edit has gone through; moving to a field
 * leaves the flag alone. New slots come from CreateFieldSlot, and text is then put into them. Both
 * retyping operations go through one helper that replaces a slot in place.
 */
#include "records/field_operations.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/field_editor.h"
#include "editor/line_structure.h"
#include "engine/database_state.h"
#include "records/definitions.h"
#include "records/field_id.h"
#include "records/record_body.h"
#include "records/shown_record.h"
#include "records/type_word.h"

namespace lexora::records {

namespace {

void MarkModified(engine::DatabaseState& db) {
  db.record_flags |= engine::kRecordModified;
}

bool ValidIndex(const engine::DatabaseState& db, int index) {
  return index >= 0 &&
         static_cast<size_t>(index) < db.current_record.fields.size();
}

// Fills only a field whose stored text is empty, so it can run over fields that already hold text
// without overwriting them.
void GiveDefaultContents(FieldSlot& slot) {
  if (slot.StoredText().empty() && !slot.def.default_contents.empty()) {
    slot.SetStoredText(slot.def.default_contents);
  }
}

// The line structure a field's text takes when its data type changes from
// `from` to `to`: text that keeps its lines becomes paragraphs for
// wrapping, and wrapped paragraphs keep their shape as lines.
std::optional<editor::LineConversion> ConversionBetween(uint16_t from,
                                                        uint16_t to) {
  auto keeps_lines = [](uint16_t type) {
    uint8_t c = TypeCharacter(type);
    return c == TypeCharacter(kTypeText) || c == TypeCharacter(kTypeName);
  };
  // Only the type's character is compared, so types that differ in the rest of the type word are
  // treated alike here.
  bool from_wrapped = TypeCharacter(from) == TypeCharacter(kTypeWrappedText);
  bool to_wrapped = TypeCharacter(to) == TypeCharacter(kTypeWrappedText);
  if (keeps_lines(from) && to_wrapped) {
    return editor::LineConversion::kJoinLines;
  }
  if (from_wrapped && keeps_lines(to)) {
    return editor::LineConversion::kHardLines;
  }
  return std::nullopt;
}

// Replaces the slot at `index` by a fresh one and carries the old text over. The old slot is moved
// out first and stays alive until the end, because its type and text are still needed after the
// new slot exists. On success the replaced field becomes the current one, which a caller looping
// over fields has to undo.
bool RecreateField(shell::AppState& app, engine::DatabaseState& db, int index,
                   uint16_t id, bool convert_lines) {
  CurrentRecord& record = db.current_record;
  if (!ValidIndex(db, index)) return false;
  FieldSlot old = std::move(record.fields[index]);
  record.fields.erase(record.fields.begin() + index);
  if (!CreateFieldSlot(app, db, index, id)) {
    // Puts the old slot back where it was, so a failed creation leaves the field list in its
    // former order.
    record.fields.insert(record.fields.begin() + index, std::move(old));
    return false;
  }
  FieldSlot& slot = record.fields[index];
  std::optional<editor::LineConversion> conversion;
  if (convert_lines) conversion = ConversionBetween(old.type(), slot.type());
  if (conversion) {
    // The editor's own text keeps its soft line ends, which the conversion
    // turns into lines; a detached text is the stored one.
    slot.SetStoredText(old.detached ? *old.detached : old.editor->buffer());
    slot.editor->ConvertLineStructure(*conversion);
  } else {
    slot.SetStoredText(old.StoredText());
  }
  GiveDefaultContents(slot);
  record.current_field = index;
  MarkModified(db);
  return true;
}

}  // namespace

bool InsertField(shell::AppState& app, engine::DatabaseState& db,
                 size_t position, uint16_t id) {
  std::vector<FieldSlot>& fields = db.current_record.fields;
  // A position equal to the field count is allowed and appends the field.
  if (fields.size() >= kMaxFields || position > fields.size()) return false;
  if (!CreateFieldSlot(app, db, position, id)) return false;
  GiveDefaultContents(fields[position]);
  db.current_record.current_field = static_cast<int>(position);
  MarkModified(db);
  return true;
}

bool SplitField(shell::AppState& app, engine::DatabaseState& db) {
  CurrentRecord& record = db.current_record;
  int index = record.current_field;
  if (!ValidIndex(db, index) || IsFixedField(db, index) ||
      record.fields.size() >= kMaxFields) {
    return false;
  }
  editor::FieldEditor& editor = *record.fields[index].editor;
  // Without a selection, the text from the caret to the end is selected, so the code below handles
  // both cases alike. With the caret at the end, nothing is cut and the new field starts empty.
  if (editor.selection_start() == editor.selection_end()) {
    editor.SetSelection(editor.caret(), editor.length());
  }
  std::string moved = editor.SelectedText();
  if (!moved.empty()) editor.ReplaceSelection("");
  uint16_t id = record.fields[index].id();
  if (!CreateFieldSlot(app, db, index + 1, id)) return false;
  // Both slots are looked up by index again, since inserting into the vector may have moved them.
  FieldSlot& added = record.fields[index + 1];
  // The new field takes the split field's own definition, replacing the one its creation gave it.
  added.def = record.fields[index].def;
  added.SetStoredText(moved);
  record.current_field = index + 1;
  MarkModified(db);
  return true;
}

bool JoinField(engine::DatabaseState& db) {
  CurrentRecord& record = db.current_record;
  int index = record.current_field;
  if (record.fields.size() < 2 || !ValidIndex(db, index + 1) ||
      !ValidIndex(db, index) || IsFixedField(db, index) ||
      IsFixedField(db, index + 1)) {
    return false;
  }
  FieldSlot& field = record.fields[index];
  // The joined text is stored before the next slot is erased, as it is read from that slot. No
  // separator is added: "ab" and "cd" give "abcd".
  field.SetStoredText(field.StoredText() +
                      record.fields[index + 1].StoredText());
  field.editor->SetSelection(0, 0);
  record.fields.erase(record.fields.begin() + index + 1);
  MarkModified(db);
  return true;
}

bool DeleteField(engine::DatabaseState& db, int index) {
  CurrentRecord& record = db.current_record;
  if (record.fields.size() < 2 || !ValidIndex(db, index) ||
      IsFixedField(db, index)) {
    return false;
  }
  record.fields.erase(record.fields.begin() + index);
  // Deleting index 2 of three fields leaves two, and min(2, 1) makes the new last field current;
  // deleting index 0 keeps 0, now the former second field.
  record.current_field =
      std::min(index, static_cast<int>(record.fields.size()) - 1);
  MarkModified(db);
  return true;
}

bool ChangeFieldType(shell::AppState& app, engine::DatabaseState& db, int index,
                     uint16_t id) {
  return RecreateField(app, db, index, id, true);
}

bool ChangeAllFieldTypes(shell::AppState& app, engine::DatabaseState& db) {
  CurrentRecord& record = db.current_record;
  int current = record.current_field;
  bool changed = false;
  for (int i = 0; i < static_cast<int>(record.fields.size()); ++i) {
    if (IsFixedField(db, i)) continue;
    // Lines are not converted, as each field keeps its id. One failure does not stop the loop; the
    // result is true when at least one field was made anew.
    changed |= RecreateField(app, db, i, record.fields[i].id(), false);
  }
  // Each successful replacement moved the current field, so the position from before the loop is
  // restored.
  record.current_field = current;
  return changed;
}

bool GotoField(engine::DatabaseState& db, int index) {
  if (!ValidIndex(db, index)) return false;
  db.current_record.current_field = index;
  db.current_record.fields[index].editor->SetSelection(0, 0);
  return true;
}

bool ConformRecord(shell::AppState& app, engine::DatabaseState& db,
                   std::string_view record_type) {
  const Definitions& defs = ActiveDefinitions(app, &db);
  // The type is looked up before the fields are moved out, so an undefined one leaves the record
  // untouched.
  std::optional<std::string> line = RecordTypeFields(defs, record_type);
  if (!line) return false;
  CurrentRecord& record = db.current_record;
  std::vector<FieldSlot> old = std::move(record.fields);
  record.fields.clear();
  std::vector<bool> used(old.size(), false);
  // New fields never push the record's own fields past the limit.
  size_t unclaimed = old.size();
  for (const std::string& name : RecordLineFields(*line)) {
    uint16_t id = FieldId(name);
    // `used` is tested before the id, so a slot already moved from is not read. A line that names
    // a type twice claims its first field, then its second.
    auto it = std::find_if(old.begin(), old.end(), [&](const FieldSlot& s) {
      return !used[&s - old.data()] && s.id() == id;
    });
    if (it != old.end()) {
      used[it - old.begin()] = true;
      --unclaimed;
      record.fields.push_back(std::move(*it));
    } else if (record.fields.size() + unclaimed < kMaxFields) {
      // A new field needs room beyond the old fields still waiting: with a limit of 160, 10 placed
      // and 149 unclaimed allow one more, but 150 do not. If creation fails, the loop ends and the
      // unclaimed fields are still appended below.
      if (!CreateFieldSlot(app, db, defs, record.fields.size(), id)) break;
    }
  }
  for (size_t i = 0; i < old.size(); ++i) {
    if (used[i]) continue;
    record.fields.push_back(std::move(old[i]));
  }
  for (FieldSlot& slot : record.fields) GiveDefaultContents(slot);
  record.current_field = 0;
  MarkModified(db);
  return true;
}

}  // namespace lexora::records
