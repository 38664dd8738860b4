#ifndef LEXORA_SEARCH_FIELD_CHOICES_H_
#define LEXORA_SEARCH_FIELD_CHOICES_H_

#include <string>
#include <string_view>
#include <vector>

#include "records/definitions.h"

namespace lexora::search {

// What the field lists of the Sort and Deduplication dialogs offer beside
// the field names: the record's first field, its name and its type.
inline constexpr std::string_view kFirstFieldName = "(First)";
inline constexpr std::string_view kRecordNameName = "(Name)";
inline constexpr std::string_view kRecordTypeName = "(Type)";

// "(First)", "(Name)", "(Type)" and the names of `defs`' field types,
// sorted as the list boxes sort, without regard to case.
std::vector<std::string> FieldChoices(const records::Definitions& defs);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_FIELD_CHOICES_H_
