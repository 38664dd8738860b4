#ifndef LEXORA_SEARCH_VALUE_CLASS_H_
#define LEXORA_SEARCH_VALUE_CLASS_H_

#include <cstdint>
#include <string_view>

#include "search/clause.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The class of a value, by the first rule of the class table that applies.
ValueClass ClassifyValue(std::string_view value);

// The n of a "[n]" proximity operator: the whole number that `text` starts
// with, or 0 when it starts with none or it is 0.
uint32_t LeadingWholeNumber(std::string_view text);

// Whether the clause's operator and value kind may go with `value_class`.
// When not, message 351 quotes the value (the field name for the empty
// class) and false is returned; the clause then gives an empty result.
bool CheckCombination(shell::AppState& app, const Clause& clause,
                      std::string_view value, ValueClass value_class);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_VALUE_CLASS_H_
