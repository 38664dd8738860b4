#ifndef LEXORA_RECORDS_FIELD_ID_H_
#define LEXORA_RECORDS_FIELD_ID_H_

#include <cstdint>
#include <string_view>

namespace lexora::records {

// The 16-bit id that a field carries in place of its field type name. It is
// case-blind. Id 0 marks the record trailer and is never a field's.
uint16_t FieldId(std::string_view name);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_ID_H_
