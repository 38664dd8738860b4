#ifndef LEXORA_RECORDS_INCREMENT_FIELD_H_
#define LEXORA_RECORDS_INCREMENT_FIELD_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/value_settings.h"

namespace lexora::records {

// `text` of a field of type `type_word` moved on by `amount`: a number or
// an amount by that much, written in the field's format; a date by that
// many days, written in the short date format; an integer by that much
// (rounded); the text of any other field as editor::IncrementText moves
// it. None when the text is not such a value, or the result would leave
// the values a field can hold.
std::optional<std::string> IncrementFieldText(const ValueSettings& settings,
                                              uint16_t type_word,
                                              std::string_view text,
                                              double amount);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_INCREMENT_FIELD_H_
