#include <string>

#include "evaluator/evaluator_fixture.h"
#include "records/field_def.h"

namespace lexora::evaluator {
namespace {

class ExpressionTest : public EvaluatorTest {
 protected:
  ExpressionTest() {
    Add("Pages", "12");
    Add("Author", "Melville");
    Add("Author", "Hawthorne");
    // Title is a field type this record does not have.
    records::FieldDef title;
    title.name = "Title";
    title.id = records::FieldId("Title");
    title.type = records::kTypeText;
    app_.global_definitions.fields.push_back(title);
    db_.hit_list.list = {4};
    db_.hit_list.position = 0;
  }
};

TEST_F(ExpressionTest, PrecedenceAndOrder) {
  const Case cases[] = {
      {"=2+3*4", "14"},
      {"  =2+3*4", "14"},
      {"2+3*4", "14"},
      {"(2+3)*4", "20"},
      // Left to right at every level, powers too.
      {"2^3^2", "64"},
      {"20/2/5", "2"},
      {"10-2-3", "5"},
      {"7 MOD 3", "1"},
      {"7 mod 3 * 2", "2"},
      // A prefix operator takes the whole expression after it.
      {"-2+3", "-5"},
      {"2*-3+1", "-8"},
      {"+2+3", "5"},
      {"NOT 0 AND 0", "1"},
      {"NOT 1 OR 1", "0"},
      {"not 0", "1"},
      {"1 AND 2", "1"},
      {"0 OR 0", "0"},
      {"1 OR 0 AND 0", "1"},
  };
  EXPECT_CASES(cases);
}

TEST_F(ExpressionTest, NumbersAreWrittenAsNumberValuesAre) {
  const Case cases[] = {
      {"1/3", ".33"},
      {"2/3", ".66"},
      {"0.5+0.25", ".75"},
      {"3.14159", "3.14159"},  // a literal is its text until read
      {"3.14159+0", "3.14"},
      {"5-5", ""},  // zero without a leading zero is
                    // written as nothing
      {"$5+$2", "7"},
      {"2.5*2", "5"},
      {"1.255*1", "1.25"},
      {"100000+1", "100001"},
      {"2^0.5", "1.41"},
      {"-(1-1)", ""},
  };
  EXPECT_CASES(cases);
  app_.country.i_lzero = 1;
  EXPECT_EQ(Eval("1/4"), "0.25");
  EXPECT_EQ(Eval("5-5"), "0");
  app_.settings.view_flags |= 0x2000;  // always show the fraction
  EXPECT_EQ(Eval("2+3"), "5.00");
}

TEST_F(ExpressionTest, SumsAddNumbersAndJoinTexts) {
  const Case cases[] = {
      {"\"ab\"+\"cd\"", "abcd"},
      {"\"ab\"-\"cd\"", "abcd"},
      {"\"12\"+\"3\"", "15"},
      {"\"ab\"+1", "ab1"},
      {"\"1,000\"+1", "1,0001"},  // thousands separators make a text
      {"\"(5)\"+1", "-4"},
      {"\"-$5.00\"+1", "-4"},
      {"\" 2\"+3", "5"},
      {"\"2 \"+3", "2 3"},
      {"Pages+1", "13"},
      {"Author+\" \"+Author[2]", "Melville Hawthorne"},
  };
  EXPECT_CASES(cases);
}

TEST_F(ExpressionTest, Comparisons) {
  const Case cases[] = {
      {"\"10\" < \"9\"", "0"},  // both numbers, compared as numbers
      {"\"b\" < \"A\"", "0"},   // texts, case ignored
      {"\"abc\" = \"ABC\"", "1"},
      {"1 = 1", "1"},
      {"1 <> 1", "0"},
      {"2 >= 2", "1"},
      {"1 <= 0", "0"},
      {"2 > 1", "1"},
      {"3 > 2 > 0", "1"},  // (3 > 2) > 0
      {"\"-5\" < \"3\"", "1"},
      {"\"$5.00\" < \"$10.00\"", "1"},
      // Dates, times and signed values by their values.
      {"\"1/2/94\" < \"1/10/94\"", "1"},
      {"\"12/31/93\" < \"1/1/94\"", "1"},
      {"\"14:05\" > \"9:00\"", "1"},
      // With its AM or PM a time looks like no value: the texts compare.
      {"\"2:05PM\" > \"9:00AM\"", "0"},
      {"\"-1.5\" < \"0.5\"", "1"},
      {"\"-2.5\" < \"-1.5\"", "1"},
      {"\"apple\" < \"banana\"", "1"},
      {"2+2 = 4", "1"},
  };
  EXPECT_CASES(cases);
}

TEST_F(ExpressionTest, RecordValuesVariablesAndFields) {
  app_.active_database = &db_;
  const Case cases[] = {
      {"!", "Moby"},
      {":", "Book"},
      {"#", "5"},
      {"@", "/data/books.tex"},
      {"{@Date}", "1/3/27"},
      {"{@Time}", "2:05:09PM"},
      {"{Title}", ""},  // a field reference is no variable
      {"{}", ""},
      {"Pages", "12"},
      {"pages * 2", "24"},
      {"Author", "Melville"},
      {"Author[2]", "Hawthorne"},
      {"Author[1+1]", "Hawthorne"},
      {"Author[0]", "Melville"},
      {"Author[9]", ""},
      {"Author[-1]", ""},
      // A defined field type the record lacks gives nothing, occurrence
      // and all.
      {"Title", ""},
      {"Title[2]", ""},
      {"Nonsense", "Error! Unknown symbol!"},
      {"Date", "Error! Unknown symbol!"},  // a function name without "("
      {"Foo(1)", "Error! Unknown symbol!"},
      {"Left$(\"abc\", 2)", "ab"},
      {"Left(\"abc\"; 2)", "ab"},
      {"Len(\"a\\tb\")", "3"},
  };
  EXPECT_CASES(cases);
  db_.header.recno_base = 100;
  EXPECT_EQ(Eval("#"), "105");
  // Without a database the record has no fields and no values.
  EXPECT_EQ(EvaluateExpression(app_, nullptr, "!+:+#"), "");
  EXPECT_EQ(EvaluateExpression(app_, nullptr, "Pages"),
            "Error! Unknown symbol!");
}

TEST_F(ExpressionTest, Errors) {
  const Case cases[] = {
      {"1/0", "Error! Divide by zero!"},
      {"1/0.001", "Error! Divide by zero!"},  // the divisor reads as 0
      {"7 MOD 0", "Error! Divide by zero!"},
      {"Abs(3", "Error! ) expected!"},
      {"(1", "Error! ) expected!"},
      {"Date(1)", "Error! ) expected!"},
      {"Left(\"abc\"", "Error! List separator expected!"},
      {"Mid(\"abc\" 2, 1)", "Error! List separator expected!"},
      {"Author[2", "Error! ] expected!"},
      {"1 & 2", "Error! Unexpected character!"},
      {"_x", "Error! Unexpected character!"},
      {"\"abc", "Error! Unterminated string!"},
      {"\"abc\\\"", "Error! Unterminated string!"},
      {"{@Date", "Error! Unterminated string!"},
      {"{abcdefghijklmnopqrstuvwxyz12345}", "Error! Unterminated string!"},
      {"", "Error! Bad syntax!"},
      {"=", "Error! Bad syntax!"},
      {"1 2", "Error! Bad syntax!"},
      {"1+", "Error! Bad syntax!"},
      {"AND", "Error! Bad syntax!"},
      {")", "Error! Bad syntax!"},
      {"1e3", "Error! Bad syntax!"},
      // The first error ends the evaluation.
      {"1/0 + \"abc", "Error! Divide by zero!"},
      {"Glossary(\"none\")", "Error! Undefined glossary entry!"},
  };
  EXPECT_CASES(cases);
}

}  // namespace
}  // namespace lexora::evaluator
