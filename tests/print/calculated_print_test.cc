#include <string>
#include <vector>

#include "evaluator/calculated_fields.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "print/print_fixture.h"

namespace lexora::print {
namespace {

using ::testing::Contains;
using ::testing::Not;

// A calculated field prints the value the record view shows, never its
// expression, whether the printout has a format or not.
class CalculatedPrintTest : public PrintTest {
 protected:
  CalculatedPrintTest() {
    evaluator::InstallCalculatedFields(app_);
    NewRecord("Book");
    AddField("Title", "Moby Dick");
    AddField("Total", "=Len(Title) * 2");
    EXPECT_GE(Store(), 0);
    ListAll();
  }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const PageOp& op : printers().Ops(PageOp::Kind::kText)) {
      texts.push_back(op.text);
    }
    return texts;
  }
};

TEST_F(CalculatedPrintTest, APlainPrintoutShowsTheValue) {
  ASSERT_TRUE(Print(kPrintCurrent, ""));
  EXPECT_THAT(Texts(), Contains("18"));
  EXPECT_THAT(Texts(), Not(Contains("=Len(Title) * 2")));
}

TEST_F(CalculatedPrintTest, AFormatShowsTheValue) {
  WriteFormat({":Book\t100 10 0 0", "{Total}\t0 0 100 10"});
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  EXPECT_THAT(Texts(), Contains("18"));
}

}  // namespace
}  // namespace lexora::print
