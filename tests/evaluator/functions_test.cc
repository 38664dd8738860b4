/*
 * Checks the evaluator's built-in functions through the text that expressions give back. One test
 * walks the function table itself; the others run lists of expression and result pairs through the
 * fixture. Some then change the application state behind a function, such as the country settings,
 * the clock or the clipboard, and evaluate again. Those changes stay for the rest of the test, so
 * the lists that depend on the earlier state have to run first.
 */
#include "evaluator/functions.h"

#include <regex>
#include <string>

#include "evaluator/evaluator_fixture.h"
#include "platform/headless/memory_clipboard.h"
#include "shell/text.h"
#include "shell/word_lists.h"

namespace lexora::evaluator {
namespace {

// Gives the expressions a field that occurs twice. IsField relies on this: Author[2] is found and
// Author[3] is not.
class FunctionsTest : public EvaluatorTest {
 protected:
  FunctionsTest() {
    Add("Author", "Melville");
    Add("Author", "Hawthorne");
  }
};

TEST(FunctionTableTest, FiftyTwoFunctionsInNameOrder) {
  auto table = FunctionTable();
  ASSERT_EQ(table.size(), 52u);
  // Each name must be strictly less than the next without regard to case, so two names that differ
  // only in case fail here as well as two out of order.
  for (size_t i = 1; i < table.size(); ++i) {
    EXPECT_LT(shell::CompareNoCase(table[i - 1].name, table[i].name), 0)
        << table[i].name;
  }
  // Taken by reference because the address of the entry itself is compared. FindFunction has to
  // return a pointer into the same storage that the table refers to, not to an equal copy.
  for (const Function& function : table) {
    // The upper-case spelling shows that the search ignores case.
    EXPECT_EQ(FindFunction(shell::ToUpper(function.name)), &function);
  }
  EXPECT_EQ(FindFunction("Nonesuch"), nullptr);
  EXPECT_EQ(FindFunction(""), nullptr);
}

// Each function with a typical argument and an edge one: an empty text, a
// number out of range, a date that is none.
TEST_F(FunctionsTest, TextFunctions) {
  // A backslash with decimal digits in an expression's string is a character code, so Lcase turns
  // 193 into 225 (E1). Several results are easy to mistake: Mid from position 0 gives the whole
  // text whatever the length, Trim keeps leading blanks, Strim drops inner blanks too, Xtrim drops
  // each character listed in its second text, and String repeats only the first character.
  const Case cases[] = {
      {"Asc(\"A\")", "65"},
      {"Asc(\"\")", "0"},
      {"Asc(\"\\233\")", "233"},
      {"Chr(65)", "A"},
      {"Chr(0)", ""},
      {"Chr(256)", ""},
      {"Concat(\"ab\", \"cd\")", "abcd"},
      {"Concat(\"\", \"\")", ""},
      {"Instr(\"abcabc\", \"ca\")", "3"},
      {"Instr(\"abc\", \"x\")", "0"},
      {"Instr(\"abc\", \"\")", "1"},
      {"Lcase(\"AbC\\193\")", "abc\xE1"},
      {"Lcase(\"\")", ""},
      {"Ucase(\"aBc\\225\")", "ABC\xC1"},
      {"Ucase(\"\")", ""},
      {"Left(\"abc\", 2)", "ab"},
      {"Left(\"abc\", 5)", "abc"},
      {"Left(\"abc\", -1)", ""},
      {"Left(\"\", 2)", ""},
      {"Len(\"abc\")", "3"},
      {"Len(\"\")", "0"},
      {"Length(\"abcd\")", "4"},
      {"Ltrim(\"  a \")", "a "},
      {"Ltrim(\"\")", ""},
      {"Mid(\"abcdef\", 2, 3)", "bcd"},
      {"Mid(\"abc\", 2, 99)", "bc"},
      {"Mid(\"abc\", 0, 1)", "abc"},
      {"Mid(\"abc\", 4, 1)", ""},
      {"Mid(\"abc\", 2, 0)", ""},
      {"Mid(\"abc\", 99999999999999999999, 1)", ""},
      {"Right(\"abc\", 2)", "bc"},
      {"Right(\"abc\", 5)", "abc"},
      {"Right(\"abc\", 0)", ""},
      {"Rtrim(\" a \\t\")", " a"},
      {"Rtrim(\"\")", ""},
      {"Trim(\" a  \")", " a"},
      {"Strim(\" a b\\tc \")", "abc"},
      {"Strim(\"\")", ""},
      {"String(3, \"xy\")", "xxx"},
      {"String(0, \"x\")", ""},
      {"String(3, \"\")", ""},
      {"Xtrim(\"a-b c\", \"- \")", "abc"},
      {"Xtrim(\"abc\", \"\")", "abc"},
  };
  EXPECT_CASES(cases);
  // The count asked for is cut to the 64000 characters a value may hold; it is not an error.
  EXPECT_EQ(Eval("String(1000000, \"x\")"), std::string(64000, 'x'));
}

TEST_F(FunctionsTest, NumberFunctions) {
  // Results with a fraction show two decimals, and Int rounds down, so -2.5 gives -3. A text that
  // is no number ranks above -1 but has no number to show: Max(-1, "x") is empty while Min(-1,
  // "x") is -1.
  const Case cases[] = {
      {"Abs(-3.5)", "3.50"},
      {"Abs(\"x\")", ""},
      {"If(1, \"a\", \"b\")", "a"},
      {"If(0, \"a\", \"b\")", "b"},
      {"If(\"x\", \"a\", \"b\")", "b"},
      {"If(2 > 1, \"yes\", 1/1)", "yes"},
      {"Int(2.7)", "2"},
      {"Int(-2.5)", "-3"},
      {"Int(\"\")", "0"},
      {"Int(\"99999999999999999\")", ""},
      {"Max(2, 3)", "3"},
      {"Max(-1, \"x\")", ""},
      {"Min(2, 3)", "2"},
      {"Min(-1, \"x\")", "-1"},
      {"Sgn(-3)", "-1"},
      {"Sgn(0)", "0"},
      {"Sign(2)", "1"},
      {"ToCurrency(-1234.5)", "($1234.50)"},
      {"ToCurrency(\"x\")", "$0.00"},
      {"ToCurrency(\"99999999999999999\")", ""},
      {"ToNumber(\"1,234.5\")", "1234.50"},
      {"ToNumber(\"x\")", ""},
  };
  EXPECT_CASES(cases);
}

TEST_F(FunctionsTest, DateAndTimeFunctions) {
  // The results assume the month-first format with a two-digit year, so 12/30/1994 plus 3 days is
  // 1/2/95. DayOfWeek counts from Sunday as 1. The last day accepted is 12/31/9999, day number
  // 5373484, and one more gives nothing. For times past a day, 90000 - 86400 = 3600 seconds is
  // 1:00AM, and -60 counts back from midnight to 11:59PM.
  const Case cases[] = {
      {"AddDays(\"12/30/1994\", 3)", "1/2/95"},
      {"AddDays(\"12/12/1994\", -12)", "11/30/94"},
      {"AddDays(\"2/30/1994\", 1)", ""},
      {"AddDays(\"12/31/9999\", 1)", ""},
      {"Age(\"5/20/1950\", \"5/19/2000\")", "49"},
      {"Age(\"5/20/1950\", \"5/20/2000\")", "50"},
      {"Age(\"x\", \"5/20/2000\")", ""},
      {"Date()", "1/3/27"},
      {"DateFormat()", "M/d/yy"},
      {"Day(\"12/12/1994\")", "12"},
      {"Day(\"2/30/1994\")", ""},
      {"DayName(\"12/12/1994\")", "Monday"},
      {"DayName(\"\")", ""},
      {"DayOfWeek(\"12/12/1994\")", "2"},
      {"DayOfWeek(\"12/11/1994\")", "1"},
      {"DayOfWeek(\"13/1/1994\")", ""},
      {"DaysBetween(\"12/12/1994\", \"12/25/1994\")", "13"},
      {"DaysBetween(\"12/25/1994\", \"12/12/1994\")", "-13"},
      {"DaysBetween(\"x\", \"12/25/1994\")", "0"},
      {"Hour(\"2:05:09PM\")", "14"},
      {"Hour(\"\")", "0"},
      {"Julian(\"12/12/1994\")", "2449699"},
      {"Julian(\"10/15/1582\")", "2299161"},
      {"Julian(\"x\")", "0"},
      {"Minute(\"2:05:09PM\")", "5"},
      {"Minute(\"\")", "0"},
      {"Month(\"12/12/1994\")", "12"},
      {"Month(\"0/12/1994\")", ""},
      {"MonthName(\"7/4/1994\")", "July"},
      {"MonthName(\"\")", ""},
      {"Second(\"2:05:09PM\")", "9"},
      {"Second(\"\")", "0"},
      {"Time()", "2:05:09PM"},
      {"TimeFormat()", "h:mm:ss"},
      {"ToDate(2449699)", "12/12/94"},
      {"ToDate(1757583)", "1/1/00"},
      {"ToDate(5373484)", "12/31/99"},
      {"ToDate(1757582)", ""},
      {"ToDate(5373485)", ""},
      {"ToTime(3661)", "1:01:01AM"},
      {"ToTime(0)", "12:00AM"},
      // Seconds beyond a day come round.
      {"ToTime(90000)", "1:00AM"},
      {"ToTime(-60)", "11:59PM"},
      {"Year(\"12/12/1994\")", "1994"},
      {"Year(\"2/29/1995\")", ""},
      {"Year(\"2026-01-31\")", "2026"},
  };
  EXPECT_CASES(cases);
  // Changed only after the list above has run, since its times expect a colon and no leading zero.
  app_.country.i_tlzero = 1;
  app_.country.s_time = ".";
  EXPECT_EQ(Eval("TimeFormat()"), "hh.mm.ss");
  // Dates read and write by the short date format in force.
  app_.country.s_short_date = "dd/MM/yyyy";
  EXPECT_EQ(Eval("DateFormat()"), "dd/MM/yyyy");
  EXPECT_EQ(Eval("AddDays(\"30/12/1994\", 3)"), "02/01/1995");
  // With the day first, 12/30/1994 would need a month 30, so it is no date and has no month.
  EXPECT_EQ(Eval("Month(\"12/30/1994\")"), "");
  app_.platform.clock = nullptr;
  // Without a clock both functions give an empty text, and so does their join.
  EXPECT_EQ(Eval("Date()+Time()"), "");
}

TEST_F(FunctionsTest, ProgramFunctions) {
  shell::WordList glossary;
  // An entry's name runs to its first space and the rest is its text. "bare" is therefore defined
  // but expands to nothing, whereas an empty or partial name such as "si" gives the error text.
  glossary.block = shell::WordListBlock({"sig Yours truly", "bare"});
  app_.word_lists.glossary = glossary;
  platform::MemoryClipboard clipboard;
  // Evaluated while the platform has no clipboard, so Clipboard() has to give an empty text here.
  const Case before[] = {
      {"Clipboard()", ""},
      {"DdeExecute(\"Lexora\", \"System\", \"Find(x)\")", ""},
      {"DdeExecute(\"qlex\", \"System\", \"Find(x)\")", ""},
      {"DdeExecute(\"Other\", \"System\", \"Find(x)\")",
       "Error! No DDE server for service/topic!"},
      {"DdeRequest(\"Other\", \"Topic\", \"Item\")",
       "Error! No DDE server for service/topic!"},
      {"DdeRequest(\"\", \"\", \"\")",
       "Error! No DDE server for service/topic!"},
      {"Glossary(\"SIG\")", "Yours truly"},
      {"Glossary(\"bare\")", ""},
      {"Glossary(\"\")", "Error! Undefined glossary entry!"},
      {"Glossary(\"si\")", "Error! Undefined glossary entry!"},
      {"IsField(\"Author[2]\")", "1"},
      {"IsField(\"{author}\")", "1"},
      {"IsField(\"Author[3]\")", "0"},
      {"IsField(\"\")", "0"},
      {"Version()", "Nov94"},
  };
  EXPECT_CASES(before);
  app_.platform.clipboard = &clipboard;
  clipboard.SetText("copied");
  EXPECT_EQ(Eval("Clipboard()"), "copied");
  // Only the shape of the result is checked: "3.10" would match and "3.1" would not.
  EXPECT_TRUE(
      std::regex_match(Eval("System()"), std::regex("[0-9]+\\.[0-9]{2}")))
      << Eval("System()");
}

}  // namespace
}  // namespace lexora::evaluator
