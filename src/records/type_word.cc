/*
 * Looks up data type names and type words in kDataTypes, in both directions; an unmatched name or
 * word falls back to Text, except in FieldDataTypeName, which returns an empty name.
 */
#include "records/type_word.h"

#include <algorithm>

#include "shell/text.h"

namespace lexora::records {

uint16_t DataTypeByName(std::string_view name) {
  // The table is sorted by name, case-blind.
  auto it = std::lower_bound(kDataTypes.begin(), kDataTypes.end(), name,
                             [](const DataType& type, std::string_view key) {
                               return shell::CompareNoCase(type.name, key) < 0;
                             });
  if (it != kDataTypes.end() && shell::EqualsNoCase(it->name, name)) {
    return it->type_word;
  }
  return kTypeText;
}

std::string_view DataTypeName(uint16_t type_word) {
  for (const DataType& type : kDataTypes) {
    if (type.type_word == type_word) return type.name;
  }
  return "Text";
}

std::string_view FieldDataTypeName(uint16_t type_word) {
  for (const DataType& type : kDataTypes) {
    // The flag is masked on both sides because Calculated carries it in the table too: 0x6054
    // matches Text at 0x2054, and 0x203D still matches Calculated.
    if ((type_word & ~kTypeUnindexed) == (type.type_word & ~kTypeUnindexed)) {
      return type.name;
    }
  }
  return {};
}

}  // namespace lexora::records
