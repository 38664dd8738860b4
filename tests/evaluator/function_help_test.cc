/*
 * Holds the help rows to the function table: same count, order and names, with printable ASCII
 * text.
 */
#include "evaluator/function_help.h"

#include <gtest/gtest.h>

#include <string_view>

#include "evaluator/functions.h"

namespace lexora::evaluator {
namespace {

TEST(FunctionHelpTest, OneRowForEachFunctionInItsOrder) {
  std::span<const Function> functions = FunctionTable();
  std::span<const FunctionHelp> rows = FunctionHelpRows();
  // The loop indexes both spans by one count, so a mismatch must stop here.
  ASSERT_EQ(rows.size(), functions.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, functions[i].name);
    EXPECT_EQ(FindFunctionHelp(functions[i].name), &rows[i]);
    for (char c : std::string_view(rows[i].text)) {
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << rows[i].name;
    }
  }
  // Case is ignored, but a mere prefix finds nothing.
  EXPECT_EQ(FindFunctionHelp("left"), FindFunctionHelp("Left"));
  EXPECT_EQ(FindFunctionHelp("Lef"), nullptr);
  EXPECT_EQ(FindFunctionHelp(""), nullptr);
}

}  // namespace
}  // namespace lexora::evaluator
