#ifndef LEXORA_TRANSFER_EXPORT_SEPARATED_H_
#define LEXORA_TRANSFER_EXPORT_SEPARATED_H_

#include <string>
#include <string_view>

#include "records/current_record.h"

namespace lexora::transfer {

// One field of a comma or tab separated line: between double quotes when
// it holds the separator; CR and LF written as the two characters "\r" and
// "\n", and a double quote inside the quotes as "\"".
std::string SeparatedFieldText(std::string_view text, char separator);

// The fields of `record` in stored order as their editors show them,
// separated by `separator`, ending in CR LF.
std::string SeparatedRecordLine(const records::CurrentRecord& record,
                                char separator);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_SEPARATED_H_
