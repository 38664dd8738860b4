#ifndef LEXORA_RECORDS_CARRIED_VALUE_H_
#define LEXORA_RECORDS_CARRIED_VALUE_H_

#include <string>

#include "records/current_record.h"
#include "records/value_settings.h"

namespace lexora::records {

// A field's text for carrying its value out of the system and back in, as
// a Natural export read by import does: the text it shows, unless that
// text would be read back as another value. The short date may leave out
// the century, so that 1815 would come back as 1915 or 2015: such a date
// is written with the short date's parts and a four-digit year instead.
std::string CarriedFieldText(const ValueSettings& settings,
                             const FieldSlot& slot);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CARRIED_VALUE_H_
