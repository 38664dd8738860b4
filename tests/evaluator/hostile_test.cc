/*
 * Feeds the evaluator expressions that are extremely deep, long or large and checks that each
 * comes back with an error text, an empty text or a value cut to the limit. The inputs are built
 * by repeating short pieces, so their size is set by a count. The last test works on the value
 * table directly and checks how its slots are used again.
 */
#include <string>

#include "evaluator/evaluator_fixture.h"
#include "evaluator/value_table.h"
#include "evaluator/value_text.h"

namespace lexora::evaluator {
namespace {

using HostileTest = EvaluatorTest;

std::string Repeat(const std::string& part, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += part;
  return out;
}

TEST_F(HostileTest, DeepNestingIsRefused) {
  const std::string too_deep = "Error! Expression nested too deeply!";
  const size_t kDeep = 100000;
  EXPECT_EQ(Eval(Repeat("(", kDeep) + "1" + Repeat(")", kDeep)), too_deep);
  EXPECT_EQ(Eval(Repeat("-", kDeep) + "1"), too_deep);
  EXPECT_EQ(Eval(Repeat("NOT ", kDeep) + "1"), too_deep);
  EXPECT_EQ(Eval(Repeat("Abs(", kDeep) + "1" + Repeat(")", kDeep)), too_deep);
  // Nothing closes these parentheses, yet the depth error is the one reported: the limit is met
  // before the missing ends matter.
  EXPECT_EQ(Eval(Repeat("(", kDeep)), too_deep);
  // Moderate nesting is followed.
  EXPECT_EQ(Eval(Repeat("(", 150) + "2" + Repeat(")", 150)), "2");
  EXPECT_EQ(Eval(Repeat("-", 150) + "2"), "2");
}

TEST_F(HostileTest, LongTextsAreCutToTheValueLimit) {
  const std::string long_text(100000, 'a');
  EXPECT_EQ(Eval("\"" + long_text + "\""), std::string(kMaxValueText, 'a'));
  EXPECT_EQ(Eval("Len(\"" + long_text + "\")"), "64000");
  EXPECT_EQ(Eval("Len(String(64000, \"x\") + String(64000, \"y\"))"), "64000");
  // A long chain of joins stays within the limit and finishes.
  std::string chain = "String(64000, \"x\")" + Repeat("+\"ab\"", 30000);
  // Uncut, the chain would be 64000 + 30000 × 2 = 124000 characters long.
  EXPECT_EQ(Eval("Len(" + chain + ")"), "64000");
  // Searching and trimming long texts is linear in their length.
  std::string instr = "Instr(String(64000, \"a\"), String(32000, \"a\")+\"b\")";
  // The text sought differs from the searched one only in its last character. Comparing afresh
  // from each start would take about 32000 × 32000 steps.
  EXPECT_EQ(Eval(instr), "0");
  EXPECT_EQ(Eval("Len(Xtrim(String(64000, \"a\"), String(64000, \"b\")))"),
            "64000");
  EXPECT_EQ(Eval(long_text), "Error! Unknown symbol!");
  EXPECT_EQ(Eval("{" + long_text + "}"), "Error! Unterminated string!");
  EXPECT_EQ(Eval(std::string(100000, '9') + "+1"), "");
  EXPECT_EQ(Eval("Left(\"abc\", " + std::string(100000, '9') + ")"), "abc");
}

TEST_F(HostileTest, OutOfRangeArithmeticGivesNothing) {
  // The sum 10^15 is out of range while 10^14 is still shown. ToTime's 1:46:40 is 6400 seconds,
  // not the 35200 that 10^20 leaves after whole days, so the number does not reach that division
  // whole.
  const Case cases[] = {
      {"10^400", ""},
      {"10^-400", ""},
      {"(0-8)^0.5", ""},
      {"0^-1", ""},
      {"999999999999999", "999999999999999"},  // a literal is its text
      {"999999999999999+1", ""},
      {"99999999999999+1", "100000000000000"},
      {"1/0", "Error! Divide by zero!"},
      {"0/0", "Error! Divide by zero!"},
      {"ToDate(99999999999999999999)", ""},
      {"AddDays(\"1/1/2000\", 99999999999999999999)", ""},
      {"AddDays(\"1/1/2000\", \"-99999999999999999999\")", ""},
      {"ToTime(99999999999999999999)", "1:46:40AM"},
      {"Chr(\"-99999999999999999999\")", ""},
      {"String(\"-99999999999999999999\", \"x\")", ""},
  };
  EXPECT_CASES(cases);
}

TEST(ValueTableTest, SlotsAreUsedAgainOnceTaken) {
  ValueTable table;
  Value a = table.Add("one");
  Value b = table.Add("two");
  EXPECT_EQ(table.Take(a), "one");
  Value c = table.Add("three");
  // Taking a value frees its slot, and the next Add gets the same handle. A handle must therefore
  // not be used after Take, as it may by then name another text.
  EXPECT_EQ(c, a);
  EXPECT_EQ(table.Text(c), "three");
  EXPECT_EQ(table.Text(b), "two");
  EXPECT_EQ(table.slot_count(), 2u);
  EXPECT_EQ(table.Text(table.Add(std::string(70000, 'x'))).size(),
            kMaxValueText);
}

}  // namespace
}  // namespace lexora::evaluator
