#ifndef LEXORA_RECORDS_CURRENT_RECORD_H_
#define LEXORA_RECORDS_CURRENT_RECORD_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/field_editor.h"
#include "records/field_def.h"

namespace lexora::records {

// A record never holds more fields than this.
inline constexpr size_t kMaxFields = 160;

// One field of the current record.
struct FieldSlot {
  FieldSlot() = default;
  // A slot with `editor`, which must be present and as new.
  explicit FieldSlot(std::unique_ptr<editor::FieldEditor> editor)
      : editor(std::move(editor)) {}
  // A copy has an editor of its own, watched by no view.
  FieldSlot(const FieldSlot& other);
  FieldSlot& operator=(const FieldSlot& other);
  FieldSlot(FieldSlot&&) = default;
  FieldSlot& operator=(FieldSlot&&) = default;

  // A full copy of the field type's definition taken when the slot was
  // made; its id and type word are the field's own, as stored.
  FieldDef def;
  // Holds the text the field shows, and its selection and editing rules.
  // Always present; CreateFieldSlot sets it up from the definition.
  std::unique_ptr<editor::FieldEditor> editor =
      std::make_unique<editor::FieldEditor>();
  // The stored text, kept here while the editor shows something derived
  // from it: a calculated field's value, a Name field's formatted names, a
  // text's buttons as their two markers. Never set in source view.
  std::optional<std::string> detached;
  // A typed field as loaded: its stored value key and the text it was shown
  // as. The shown text may lose part of the value (a two-digit year, a
  // hidden fraction), so while the text is unchanged the body keeps the
  // key it had rather than what the text would parse to.
  struct LoadedValue {
    std::string key;
    std::string text;
  };
  std::optional<LoadedValue> loaded_value;
  // The display size of the picture the field shows (a bitmap, a
  // metafile or a picture of the imaging library); none while it shows text.
  struct PictureSize {
    int width = 0;
    int height = 0;
  };
  std::optional<PictureSize> picture;
  // The picture's pixels at that size, 0xAARRGGBB row by row from the top,
  // for the view to draw; shared, as records are copied whole.
  std::shared_ptr<const std::vector<uint32_t>> picture_pixels;
  // Neighbours in display order, -1 at either end; set by the record view.
  int prev_shown = -1;
  int next_shown = -1;

  uint16_t id() const { return def.id; }
  uint16_t type() const { return def.type; }
  // What the body keeps, typed values as their text: the detached text
  // where there is one, else the editor's.
  std::string StoredText() const;
  // Its length, without copying it.
  size_t StoredSize() const;
  // The stored text without a copy where one is not needed: a view of the
  // detached text, or of the editor's when it holds no soft line end; else
  // of `scratch`, which then holds it. Valid until the slot or `scratch`
  // changes.
  std::string_view StoredView(std::string& scratch) const;
  // What the editor shows.
  std::string ShownText() const { return editor->Text(); }
  // Gives the field a new stored text that it shows as it is.
  void SetStoredText(std::string_view text);
  bool read_only() const { return editor->read_only(); }
};

// The record a database window shows. Whether it was changed is the
// database's kRecordModified flag.
struct CurrentRecord {
  std::string record_type;
  std::string record_name;
  // Record names separated by white space; empty when there are none.
  std::string parents;
  std::string children;
  int current_field = 0;
  // In stored order; at most kMaxFields.
  std::vector<FieldSlot> fields;
  // What the calculated fields read when their values were last computed,
  // as the evaluator sums it up: they are computed again once it differs.
  uint64_t calculated_inputs = 0;

  // Editors of the fields of a record made before this one, reset, for the
  // fields this one makes: an import makes one record after another, each
  // with the same few fields. A copy of a record takes none of them.
  struct SpareEditors {
    SpareEditors() = default;
    SpareEditors(const SpareEditors&) {}
    SpareEditors& operator=(const SpareEditors&) { return *this; }
    SpareEditors(SpareEditors&&) = default;
    SpareEditors& operator=(SpareEditors&&) = default;
    std::vector<std::unique_ptr<editor::FieldEditor>> editors;
  };
  SpareEditors spare_editors;
};

// Makes `record` a new, empty one, as CurrentRecord{} is, but keeps its
// fields' editors as spares for the fields it is given next.
void RenewRecord(CurrentRecord& record);

// A new editor for a field of `record`: a spare when it has one.
std::unique_ptr<editor::FieldEditor> TakeFieldEditor(CurrentRecord& record);

// The index of the field with `id` and `occurrence` (counted from 1 among
// the fields of that id in stored order; 0 means 1 too), or -1.
int FindField(const CurrentRecord& record, uint16_t id, int occurrence);

// The occurrence of field `index` among the fields of its id; 0 for an
// index that is not a field.
int FieldOccurrence(const CurrentRecord& record, int index);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CURRENT_RECORD_H_
