#ifndef LEXORA_EVALUATOR_ERRORS_H_
#define LEXORA_EVALUATOR_ERRORS_H_

namespace lexora::evaluator {

// The errors of an evaluation, by the number of their text in the string
// table. The text becomes the field's value; 0 is no error.
enum Error : unsigned {
  kNoError = 0,
  kErrUnexpectedCharacter = 701,
  kErrSeparatorExpected = 702,
  kErrParenExpected = 704,
  kErrBracketExpected = 705,
  kErrUnknownSymbol = 707,
  kErrBadSyntax = 708,
  kErrDivideByZero = 709,
  kErrUnterminated = 710,
  kErrNoGlossaryEntry = 711,
  kErrNoDdeServer = 714,
  // Nesting beyond what one evaluation follows: the parser recurses once
  // for every parenthesis, argument and prefix operator.
  kErrTooDeep = 720,
};

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_ERRORS_H_
