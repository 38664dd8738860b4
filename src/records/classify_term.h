#ifndef LEXORA_RECORDS_CLASSIFY_TERM_H_
#define LEXORA_RECORDS_CLASSIFY_TERM_H_

#include <string_view>

#include "records/names.h"
#include "records/value_settings.h"

namespace lexora::records {

// The kind a search word is looked up as, judged by its look, or -1 when it
// is none.
int ClassifyTerm(const ValueSettings& settings, std::string_view text);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CLASSIFY_TERM_H_
