#ifndef LEXORA_RECORDS_CURRENT_RECORD_H_
#define LEXORA_RECORDS_CURRENT_RECORD_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/field_def.h"

namespace lexora::records {

// A record never holds more fields than this.
inline constexpr size_t kMaxFields = 160;

// One field of the current record.
struct FieldSlot {
  // A full copy of the field type's definition taken when the slot was
  // made; its id and type word are the field's own, as stored.
  FieldDef def;
  // The stored text: what the body keeps, typed values as their text.
  std::string text;
  // What the editor shows when that is not the stored text: a calculated
  // field's value (empty until computed), a Name field's formatted names,
  // a text's buttons as their two markers. Never set in source view.
  std::optional<std::string> shown;
  // A WORM field that holds data, and a field showing a derived text,
  // cannot be edited.
  bool read_only = false;
  // Neighbours in display order, -1 at either end; set by the record view.
  int prev_shown = -1;
  int next_shown = -1;

  uint16_t id() const { return def.id; }
  uint16_t type() const { return def.type; }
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
};

// The index of the field with `id` and `occurrence` (counted from 1 among
// the fields of that id in stored order; 0 means 1 too), or -1.
int FindField(const CurrentRecord& record, uint16_t id, int occurrence);

// The occurrence of field `index` among the fields of its id; 0 for an
// index that is not a field.
int FieldOccurrence(const CurrentRecord& record, int index);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CURRENT_RECORD_H_
