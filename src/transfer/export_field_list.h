#ifndef LEXORA_TRANSFER_EXPORT_FIELD_LIST_H_
#define LEXORA_TRANSFER_EXPORT_FIELD_LIST_H_

#include <string>

#include "records/current_record.h"

namespace lexora::transfer {

// `record` for a person to read: its record type (and name, in brackets),
// then each field in stored order on lines of its own, "  Name: text", the
// text's further lines lined up under its first, and an empty line after
// the record. Lines end with CR LF.
std::string FieldListRecordText(const records::CurrentRecord& record);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_FIELD_LIST_H_
