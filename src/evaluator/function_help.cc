/*
 * Holds a constant table of help texts and finds a row by function name, case ignored. The lookup
 * is a binary search, so the rows must stay in ascending case-blind order; a row out of place can
 * make itself or other names impossible to find. A function with two names, such as Len and
 * Length, has a row for each, because the search knows nothing of shared handlers. The table lives
 * as long as the program, so the spans and pointers given out stay valid.
 */
#include "evaluator/function_help.h"

#include <algorithm>
#include <iterator>

#include "shell/text.h"

namespace lexora::evaluator {
namespace {

// n is a number, d a date, t a time, s a text, b a test; "empty" is a text
// of no characters.
constexpr FunctionHelp kFunctionHelp[] = {
    {"Abs", "The absolute value."},
    {"AddDays",
     "The date n days later (n an integer, may be negative), in the short date "
     "format."},
    {"Age",
     "Whole years from d1 to d2: the difference of the years, less 1 when d2's "
     "month and day come before d1's."},
    {"Asc", "The character code of the first character (0 for an empty text)."},
    {"Chr", "The one-character text with that code."},
    {"Clipboard", "The clipboard's text, or empty."},
    {"Concat", "s1 followed by s2."},
    {"Date", "Today's date in the short date format."},
    {"DateFormat", "The short date format itself."},
    {"Day", "The day of the month; empty for an invalid date."},
    {"DayName", "The name of the weekday; empty for an invalid date."},
    {"DayOfWeek", "1 for Sunday to 7 for Saturday; empty for an invalid date."},
    {"DaysBetween",
     "The day number of d2 minus that of d1; 0 when either day number is 0."},
    {"DdeExecute",
     "Sends a command to another program (service, topic, command) and gives "
     "its answer, or empty."},
    {"DdeRequest",
     "Asks another program for an item (service, topic, item) and gives the "
     "data, or empty."},
    {"Glossary",
     "The text of the glossary entry named s (names compared without case); "
     "error 711 when there is none."},
    {"Hour", "The hour."},
    {"If", "s1 when b's number is not zero, else s2 (both are evaluated)."},
    {"Instr", "The 1-based position of the first s2 in s1, or 0."},
    {"Int", "The largest whole number not above n."},
    {"IsField",
     "1 when the text names a field present in the current record (a field "
     "reference), else 0."},
    {"Julian", "The day number of the date."},
    {"Lcase", "s in lower case."},
    {"Left",
     "The first n characters (all when n is at least the length; none when n "
     "<= 0)."},
    {"Len", "The number of characters."},
    {"Length", "The number of characters."},
    {"Ltrim", "s without leading white space."},
    {"Max", "The larger number."},
    {"Mid",
     "Count characters from the 1-based position start; s unchanged when start "
     "is 0 or less; empty when start is past the end or count is 0 or less."},
    {"Min", "The smaller number."},
    {"Minute", "The minutes."},
    {"Month", "The month number; empty for an invalid date."},
    {"MonthName", "The month name; empty for an invalid date."},
    {"Right",
     "The last n characters (s unchanged when n is at least its length)."},
    {"Rtrim", "s without trailing white space."},
    {"Second", "The seconds."},
    {"Sgn", "-1, 0 or 1."},
    {"Sign", "-1, 0 or 1."},
    {"Strim", "s without any white space characters."},
    {"String", "n copies of the first character of s (empty when n <= 0)."},
    {"System",
     "The version of the system, as major.minor with two digits after the "
     "point."},
    {"Time", "The current time in the time format of the country settings."},
    {"TimeFormat",
     "The time picture of the country settings, such as h:mm:ss or hh.mm.ss "
     "(hours with a leading zero when the settings ask for one)."},
    {"ToCurrency", "n formatted as currency."},
    {"ToDate",
     "The date with day number n in the short date format; empty unless "
     "1757583 <= n <= 5373484."},
    {"ToNumber", "n formatted as a number."},
    {"ToTime",
     "n seconds as a time of day: hours n / 3600, minutes (n mod 3600) / 60, "
     "seconds n mod 60."},
    {"Trim", "s without trailing white space."},
    {"Ucase", "s in upper case."},
    {"Version", "The program's version text (string 501)."},
    {"Xtrim", "s1 without every character that occurs in s2."},
    {"Year", "The year; empty for an invalid date."},
};

}  // namespace

// The span views the table itself and copies nothing.
std::span<const FunctionHelp> FunctionHelpRows() { return kFunctionHelp; }

// Finds the first row not below the name, then checks that it really is that name. Searching for
// "LEN" stops at the row Len and returns it; searching for "Lem" also stops at Len, but the second
// comparison differs and the result is nullptr.
const FunctionHelp* FindFunctionHelp(std::string_view name) {
  // One past the last row: the end of the search range, and also what the search gives when every
  // row sorts below the name.
  const FunctionHelp* end = std::end(kFunctionHelp);
  const FunctionHelp* at =
      std::lower_bound(std::begin(kFunctionHelp), end, name,
                       [](const FunctionHelp& row, std::string_view wanted) {
                         // The search must order names by the same case-blind comparison that the
                         // rows are sorted by; a comparison that minds case would put "abs" after
                         // "Year" and miss it.
                         return shell::CompareNoCase(row.name, wanted) < 0;
                       });
  // The test against end has to come first, since there is no row to read there.
  return at != end && shell::CompareNoCase(at->name, name) == 0 ? at : nullptr;
}

}  // namespace lexora::evaluator
