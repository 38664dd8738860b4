#ifndef LEXORA_RECORDS_CLASSIFY_TERM_H_
#define LEXORA_RECORDS_CLASSIFY_TERM_H_

#include <string_view>

#include "records/value_settings.h"

namespace lexora::records {

// The kind a search word is looked up as, judged by its look, or -1 when it
// is none.
int ClassifyTerm(const ValueSettings& settings, std::string_view text);

// A field type, record type or record name: a letter or underscore, then
// letters, digits and underscores, 1 to 31 in all.
bool IsLegalName(std::string_view name);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CLASSIFY_TERM_H_
