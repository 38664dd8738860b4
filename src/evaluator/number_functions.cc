/*
 * Works out the numeric functions by reading the arguments as doubles and formatting the result,
 * by the value settings where a number or currency picture is wanted and as a plain integer for
 * Int and Sgn.
 */
#include <algorithm>
#include <cmath>

#include "evaluator/function_handlers.h"
#include "evaluator/value_text.h"

namespace lexora::evaluator {

std::string AbsFunction(Call& call) {
  return FormatNumber(call.context.values, std::fabs(call.Number(0)));
}

// Only the test is read as a number; the chosen text is returned unchanged.
std::string IfFunction(Call& call) {
  return call.Number(0) != 0 ? call.Text(1) : call.Text(2);
}

std::string IntFunction(Call& call) {
  // Rounds downwards, not towards zero: -2.5 gives -3. The negated comparison below also turns
  // away a NaN, before the cast to an integer.
  double value = std::floor(call.Number(0));
  // Beyond that whole numbers are no longer counted one by one.
  if (!(std::fabs(value) < kMaxMagnitude)) return {};
  return FormatInteger(static_cast<int64_t>(value));
}

std::string MaxFunction(Call& call) {
  return FormatNumber(call.context.values,
                      std::max(call.Number(0), call.Number(1)));
}

std::string MinFunction(Call& call) {
  return FormatNumber(call.context.values,
                      std::min(call.Number(0), call.Number(1)));
}

std::string SgnFunction(Call& call) {
  double value = call.Number(0);
  return FormatInteger(value > 0 ? 1 : (value < 0 ? -1 : 0));
}

std::string ToCurrencyFunction(Call& call) {
  return FormatCurrency(call.context.values, call.Number(0));
}

std::string ToNumberFunction(Call& call) {
  return FormatNumber(call.context.values, call.Number(0));
}

}  // namespace lexora::evaluator
