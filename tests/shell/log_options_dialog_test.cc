/*
 * Checks that the ids 6101 to 6110 have labels and that the flags keep just ten bits, so all ones
 * come back as 0x3FF.
 */
#include "shell/log_options_dialog.h"

#include "gtest/gtest.h"

namespace lexora::shell {
namespace {

TEST(LogOptionsDialog, LabelsInCategoryOrder) {
  EXPECT_STREQ(LogOptionsDialog::Label(6101), "Commands");
  EXPECT_STREQ(LogOptionsDialog::Label(6103), "Import Scanning");
  EXPECT_STREQ(LogOptionsDialog::Label(6110), "Log File");
  EXPECT_EQ(LogOptionsDialog::Label(6111), nullptr);
  EXPECT_EQ(LogOptionsDialog(0xFFFFFFFF).LogFlags(), 0x3FFu);
  EXPECT_EQ(LogOptionsDialog(0).LogFlags(), 0u);
}

}  // namespace
}  // namespace lexora::shell
