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
  loaded_value.reset();
  editor->LoadText(text);
}

int FindField(const CurrentRecord& record, uint16_t id, int occurrence) {
  if (occurrence < 1) occurrence = 1;
  for (size_t i = 0; i < record.fields.size(); ++i) {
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
  for (int i = 0; i <= index; ++i) {
    if (record.fields[i].id() == id) ++occurrence;
  }
  return occurrence;
}

}  // namespace lexora::records
