/*
 * Gives an imported value to a record field as text, and keeps the typed word beside that text
 * when field and value share a kind other than text.
 */
#include "transfer/typed_import_value.h"

#include "records/current_record.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "records/value_settings.h"

namespace lexora::transfer {

void FillImportedField(const records::ValueSettings& settings,
                       const TypedImportValue& value,
                       records::FieldSlot* field) {
  field->SetStoredText(value.text);
  int kind = records::KindOf(field->type());
  records::ValueKey parsed;
  // Text that does not parse as the field's kind leaves the field with its text alone.
  if (value.kind == records::kKindText || value.kind != kind ||
      records::ParseValue(settings, value.text, kind, 0, &parsed) < 0) {
    return;
  }
  field->loaded_value = records::FieldSlot::LoadedValue{
      records::MakeWordKey(value.word, 0).bytes, value.text};
}

}  // namespace lexora::transfer
