/*
 * Declares the handlers that the function table binds to function names, in the FunctionHandler
 * shape: a Call goes in and the result comes back as text. A handler reads its arguments by
 * position through the Call, and the order and number of those positions come from the signature
 * in the table, not from these declarations. Failure goes into the Call's error member. A handler
 * may serve two names, as LenFunction does for Len and Length.
 */
#ifndef LEXORA_EVALUATOR_FUNCTION_HANDLERS_H_
#define LEXORA_EVALUATOR_FUNCTION_HANDLERS_H_

// The handlers of the function table, by what they work on.

#include <string>

#include "evaluator/functions.h"

namespace lexora::evaluator {

// Texts.
std::string AscFunction(Call& call);
std::string ChrFunction(Call& call);
// Moves its first argument out of the Call, so args[0] can't be read again after it has run.
std::string ConcatFunction(Call& call);
std::string InstrFunction(Call& call);
std::string LcaseFunction(Call& call);
std::string LeftFunction(Call& call);
std::string LenFunction(Call& call);
std::string LtrimFunction(Call& call);
std::string MidFunction(Call& call);
std::string RightFunction(Call& call);
std::string RtrimFunction(Call& call);
std::string StrimFunction(Call& call);
// Takes the count first and the text second, the reverse of LeftFunction and RightFunction.
std::string StringFunction(Call& call);
std::string UcaseFunction(Call& call);
std::string XtrimFunction(Call& call);

// Numbers.
std::string AbsFunction(Call& call);
// Both result texts are already in the Call when this runs; it only picks one of them.
std::string IfFunction(Call& call);
std::string IntFunction(Call& call);
std::string MaxFunction(Call& call);
std::string MinFunction(Call& call);
std::string SgnFunction(Call& call);
std::string ToCurrencyFunction(Call& call);
std::string ToNumberFunction(Call& call);

// Dates and times.
std::string AddDaysFunction(Call& call);
std::string AgeFunction(Call& call);
std::string DateFunction(Call& call);
std::string DateFormatFunction(Call& call);
std::string DayFunction(Call& call);
std::string DayNameFunction(Call& call);
std::string DayOfWeekFunction(Call& call);
std::string DaysBetweenFunction(Call& call);
std::string HourFunction(Call& call);
std::string JulianFunction(Call& call);
std::string MinuteFunction(Call& call);
std::string MonthFunction(Call& call);
std::string MonthNameFunction(Call& call);
std::string SecondFunction(Call& call);
std::string TimeFunction(Call& call);
std::string TimeFormatFunction(Call& call);
std::string ToDateFunction(Call& call);
std::string ToTimeFunction(Call& call);
std::string YearFunction(Call& call);

// The program, its record and its surroundings.
std::string ClipboardFunction(Call& call);
std::string DdeExecuteFunction(Call& call);
std::string DdeRequestFunction(Call& call);
std::string GlossaryFunction(Call& call);
// Its argument is the text of a field reference, which it parses itself, not a field's value.
std::string IsFieldFunction(Call& call);
std::string SystemFunction(Call& call);
std::string VersionFunction(Call& call);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_FUNCTION_HANDLERS_H_
