#ifndef LEXORA_EVALUATOR_FUNCTION_HELP_H_
#define LEXORA_EVALUATOR_FUNCTION_HELP_H_

#include <span>
#include <string_view>

namespace lexora::evaluator {

// What one function of calculated fields gives, for the help. Plain ASCII.
struct FunctionHelp {
  const char* name;  // as the function table spells it
  const char* text;
};

// One row per function, in the function table's order.
std::span<const FunctionHelp> FunctionHelpRows();

// Case-blind search by name; nullptr for a name without help.
const FunctionHelp* FindFunctionHelp(std::string_view name);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_FUNCTION_HELP_H_
