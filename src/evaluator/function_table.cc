/*
 * Binds each built-in function's name to its signature and handler, finds a row by name, and gives
 * handlers typed access to their arguments. A new function needs a row at its sorted place and a
 * larger array size: too small a size does not compile, and too large a one leaves blank rows with
 * null handlers at the end, which also breaks the sort order. The argument readers turn text into
 * values by the settings in the call's context.
 */
#include <algorithm>
#include <array>

#include "evaluator/function_handlers.h"
#include "evaluator/functions.h"
#include "evaluator/value_text.h"
#include "shell/text.h"

namespace lexora::evaluator {
namespace {

// Sorted by name, case ignored, for the binary search.
constexpr std::array<Function, 52> kFunctions = {{
    {"Abs", "n", AbsFunction},
    {"AddDays", "dn", AddDaysFunction},
    {"Age", "dd", AgeFunction},
    {"Asc", "s", AscFunction},
    {"Chr", "n", ChrFunction},
    {"Clipboard", "", ClipboardFunction},
    {"Concat", "ss", ConcatFunction},
    {"Date", "", DateFunction},
    {"DateFormat", "", DateFormatFunction},
    {"Day", "d", DayFunction},
    {"DayName", "d", DayNameFunction},
    {"DayOfWeek", "d", DayOfWeekFunction},
    {"DaysBetween", "dd", DaysBetweenFunction},
    {"DdeExecute", "sss", DdeExecuteFunction},
    {"DdeRequest", "sss", DdeRequestFunction},
    {"Glossary", "s", GlossaryFunction},
    {"Hour", "t", HourFunction},
    {"If", "bss", IfFunction},
    {"Instr", "ss", InstrFunction},
    {"Int", "n", IntFunction},
    {"IsField", "f", IsFieldFunction},
    {"Julian", "d", JulianFunction},
    {"Lcase", "s", LcaseFunction},
    {"Left", "sn", LeftFunction},
    {"Len", "s", LenFunction},
    {"Length", "s", LenFunction},
    {"Ltrim", "s", LtrimFunction},
    {"Max", "nn", MaxFunction},
    {"Mid", "snn", MidFunction},
    {"Min", "nn", MinFunction},
    {"Minute", "t", MinuteFunction},
    {"Month", "d", MonthFunction},
    {"MonthName", "d", MonthNameFunction},
    {"Right", "sn", RightFunction},
    {"Rtrim", "s", RtrimFunction},
    {"Second", "t", SecondFunction},
    {"Sgn", "n", SgnFunction},
    {"Sign", "n", SgnFunction},
    {"Strim", "s", StrimFunction},
    {"String", "ns", StringFunction},
    {"System", "", SystemFunction},
    {"Time", "", TimeFunction},
    {"TimeFormat", "", TimeFormatFunction},
    {"ToCurrency", "n", ToCurrencyFunction},
    {"ToDate", "n", ToDateFunction},
    {"ToNumber", "n", ToNumberFunction},
    {"ToTime", "n", ToTimeFunction},
    {"Trim", "s", RtrimFunction},
    {"Ucase", "s", UcaseFunction},
    {"Version", "", VersionFunction},
    {"Xtrim", "ss", XtrimFunction},
    {"Year", "d", YearFunction},
}};

}  // namespace

// The index is not checked, here or in the other readers, so the Call must hold as many arguments
// as the signature has letters. The text is read anew at each call.
double Call::Number(size_t i) const {
  return ReadNumber(context.values, args[i]);
}

int64_t Call::Integer(size_t i) const {
  return ReadInteger(context.values, args[i]);
}

// Handlers must treat 0 as no date before they calculate with the result.
long Call::Day(size_t i) const {
  return ReadDayNumber(context.values, args[i]);
}

uint32_t Call::TimeWord(size_t i) const {
  return ReadTimeWord(context.values, args[i]);
}

std::span<const Function> FunctionTable() { return kFunctions; }

// Searches by halves for the first row not below the name, so "LENGTH" passes Len and stops at
// Length.
const Function* FindFunction(std::string_view name) {
  auto it = std::lower_bound(kFunctions.begin(), kFunctions.end(), name,
                             [](const Function& row, std::string_view key) {
                               return shell::CompareNoCase(row.name, key) < 0;
                             });
  // The row found may only be the next name in order, so equality is tested separately, after the
  // test for the end.
  if (it == kFunctions.end() || !shell::EqualsNoCase(it->name, name)) {
    return nullptr;
  }
  // Turns the array's iterator, which need not be a pointer, into one.
  return &*it;
}

}  // namespace lexora::evaluator
