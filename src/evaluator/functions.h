#ifndef LEXORA_EVALUATOR_FUNCTIONS_H_
#define LEXORA_EVALUATOR_FUNCTIONS_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/context.h"
#include "evaluator/errors.h"

namespace lexora::evaluator {

// One call of a function: its arguments' texts, read as the signature
// describes them.
struct Call {
  Context& context;
  std::vector<std::string> args;
  // A function that fails sets it; its result is then not used.
  Error error = kNoError;

  const std::string& Text(size_t i) const { return args[i]; }
  double Number(size_t i) const;
  // A count or position.
  int64_t Integer(size_t i) const;
  // The day number of a date argument, 0 for no valid date.
  long Day(size_t i) const;
  uint32_t TimeWord(size_t i) const;
};

using FunctionHandler = std::string (*)(Call& call);

// A built-in function. The signature has a letter for each argument: n a
// number, d a date, t a time, s a text, b a test, f a field reference; it
// gives the number of arguments, and the letters describe them in the
// Choose Function list.
struct Function {
  std::string_view name;
  std::string_view signature;
  FunctionHandler handler;
};

// Every function, in ascending name order.
std::span<const Function> FunctionTable();

// The function of that name, case ignored, or none.
const Function* FindFunction(std::string_view name);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_FUNCTIONS_H_
