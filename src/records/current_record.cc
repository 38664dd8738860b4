/*
 * Copies and renews the fields of a record, and reads and finds them. The stored text is the
 * detached text when there is one, else the editor's, and StoredText, StoredView and StoredSize
 * choose in that order. RenewRecord sets editors aside that TakeFieldEditor hands out again.
 */
#include "records/current_record.h"

#include <utility>

#include "editor/text_bytes.h"

namespace lexora::records {

FieldSlot::FieldSlot(const FieldSlot& other)
    : def(other.def),
      editor(std::make_unique<editor::FieldEditor>(*other.editor)),
      detached(other.detached),
      loaded_value(other.loaded_value),
      picture(other.picture),
      prev_shown(other.prev_shown),
      next_shown(other.next_shown) {
  editor->set_observer(nullptr);
}

FieldSlot& FieldSlot::operator=(const FieldSlot& other) {
  // The copy is made in full before it is moved in, so a copy that throws leaves this slot as it
  // was.
  if (this != &other) *this = FieldSlot(other);
  return *this;
}

std::string FieldSlot::StoredText() const {
  return detached ? *detached : editor->Text();
}

std::string_view FieldSlot::StoredView(std::string& scratch) const {
  if (detached) return *detached;
  const std::string& held = editor->buffer();
  if (held.find(editor::kSoftLineEnd) == std::string::npos) return held;
  scratch = editor->Text();
  return scratch;
}

size_t FieldSlot::StoredSize() const {
  return detached ? detached->size() : editor->StoredLength();
}

void FieldSlot::SetStoredText(std::string_view text) {
  detached.reset();
  // The loaded key belongs to the old text and must not outlive it.
  loaded_value.reset();
  editor->LoadText(text);
}

void RenewRecord(CurrentRecord& record) {
  // Taken out first, since the reset of the record below would free them.
  CurrentRecord::SpareEditors spares = std::move(record.spare_editors);
  for (FieldSlot& slot : record.fields) {
    if (slot.editor == nullptr) continue;
    slot.editor->Reset();
    spares.editors.push_back(std::move(slot.editor));
  }
  // The list of slots keeps its room too.
  std::vector<FieldSlot> fields = std::move(record.fields);
  fields.clear();
  record = CurrentRecord{};
  record.fields = std::move(fields);
  record.spare_editors = std::move(spares);
}

std::unique_ptr<editor::FieldEditor> TakeFieldEditor(CurrentRecord& record) {
  std::vector<std::unique_ptr<editor::FieldEditor>>& spares =
      record.spare_editors.editors;
  if (spares.empty()) return std::make_unique<editor::FieldEditor>();
  std::unique_ptr<editor::FieldEditor> editor = std::move(spares.back());
  spares.pop_back();
  return editor;
}

int FindField(const CurrentRecord& record, uint16_t id, int occurrence) {
  if (occurrence < 1) occurrence = 1;
  for (size_t i = 0; i < record.fields.size(); ++i) {
    // Only a matching id counts down: for occurrence 2 the first match leaves 1 and the second
    // reaches 0.
    if (record.fields[i].id() == id && --occurrence == 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FieldOccurrence(const CurrentRecord& record, int index) {
  if (index < 0 || static_cast<size_t>(index) >= record.fields.size()) {
    return 0;
  }
  uint16_t id = record.fields[index].id();
  int occurrence = 0;
  // Field `index` counts itself, so with ids 5, 7, 5 index 2 gives 2.
  for (int i = 0; i <= index; ++i) {
    if (record.fields[i].id() == id) ++occurrence;
  }
  return occurrence;
}

}  // namespace lexora::records
