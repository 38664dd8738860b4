#ifndef LEXORA_TRANSFER_TYPED_IMPORT_VALUE_H_
#define LEXORA_TRANSFER_TYPED_IMPORT_VALUE_H_

#include <cstdint>
#include <string>

#include "records/value_settings.h"

namespace lexora::records {
struct FieldSlot;
}  // namespace lexora::records

namespace lexora::transfer {

// A value a source holds already typed (a date, a time, an amount) with
// the text it shows in the current formats; a text value has no word.
struct TypedImportValue {
  std::string text;
  int kind = records::kKindText;
  uint32_t word = 0;
};

// Gives `field` the value's text. A typed field of the value's kind also
// keeps the value itself, for the text may not say all of it: a short date
// format with two-digit years would put 1994 into the current century.
void FillImportedField(const records::ValueSettings& settings,
                       const TypedImportValue& value,
                       records::FieldSlot* field);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_TYPED_IMPORT_VALUE_H_
