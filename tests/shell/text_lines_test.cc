#include "shell/text_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/fakes.h"

namespace lexora::shell {
namespace {

// The reader belongs to a floor above; a program that has not installed it
// reads nothing, and says so as for a file that cannot be opened.
TEST(TextLines, ReadsThroughTheInstalledReaderAndSaysSoWithoutOne) {
  testing::TestApp t;
  t.files.AddFile("/work/list.txt", "one\r\ntwo\r\n");
  std::unique_ptr<TextLines> lines = OpenTextLines(t.app, "/work/list.txt");
  ASSERT_NE(lines, nullptr);
  std::string line;
  ASSERT_TRUE(lines->ReadLine(&line));
  EXPECT_EQ(line, "one");
  EXPECT_EQ(lines->line_number(), 1);
  EXPECT_EQ(lines->size(), 10);
  EXPECT_TRUE(t.TakeMessages().empty());

  t.app.open_text_lines = nullptr;
  EXPECT_EQ(OpenTextLines(t.app, "/work/list.txt"), nullptr);
  EXPECT_EQ(t.TakeMessages(), std::vector<unsigned>{300});
}

}  // namespace
}  // namespace lexora::shell
