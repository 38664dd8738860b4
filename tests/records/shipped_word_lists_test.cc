// The word lists the programs ship must read as what they are meant to be:
// every name format parses, and names come out as its label promises.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/key_set.h"
#include "engine/stopwords.h"
#include "platform/headless/headless_platform.h"
#include "records/name_format.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/fold_table.h"
#include "shell/word_lists.h"
#include "transfer/text_source.h"

namespace lexora::records {
namespace {

// Gives the list readers the least application state they need and loads the lists from
// LEXORA_RESOURCE_DIR, so a change to a shipped list can fail these tests without any change to
// code.
class ShippedWordListsTest : public ::testing::Test {
 protected:
  ShippedWordListsTest() {
    app_.platform = platform_.platform();
    // Text files are read through the reader that start-up installs.
    transfer::InstallTextSource(app_);
    // Any message is answered with OK; the tests look for messages afterwards through message_ids.
    app_.messages.reply_value = shell::kBtnOk;
    app_.fold_table = shell::BuiltInFoldTable();
    // Letters, digits and the underscore count as word characters.
    for (int c = 0; c < 256; ++c) {
      app_.word_chars[c] = std::isalnum(c) != 0 || c == '_';
    }
  }

  std::vector<std::string> Lines(const std::string& name) {
    std::optional<std::string> block = shell::LoadWordList(
        app_, std::string(LEXORA_RESOURCE_DIR) + "/" + name, false);
    // A list that fails to load fails the test here, but the caller still gets an empty vector, so
    // it must check the size before indexing.
    EXPECT_TRUE(block.has_value()) << name;
    std::vector<std::string> lines;
    if (!block) return lines;
    // The block holds NUL-terminated strings and ends at an empty one: "ab\0cd\0\0" gives "ab" and
    // "cd", then stops at offset 6.
    for (size_t at = 0; at < block->size() && (*block)[at] != '\0';) {
      size_t end = block->find('\0', at);
      lines.push_back(block->substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }

  // Declared before app_, which keeps what platform() returned, so that it is destroyed after it.
  platform::HeadlessPlatform platform_;
  shell::AppState app_;
};

TEST_F(ShippedWordListsTest, EveryNameFormatParsesAndRewritesNames) {
  std::optional<std::string> ignore = shell::LoadWordList(
      app_, std::string(LEXORA_RESOURCE_DIR) + "/ignore.lst", false);
  ASSERT_TRUE(ignore.has_value());
  const std::string stored = "Smith J P and Jones K et al, Brown A";
  // One result for each line of name.lst, in the same order; a line added there needs its result
  // here. "et al" is in none of them.
  const std::vector<std::string> shown = {
      "Smith, J.P., Jones, K. and Brown, A.",
      "J.P. Smith, K. Jones and A. Brown",
      "SMITH, J.P., JONES, K. and BROWN, A.",
      "Smith JP, Jones K, Brown A",
      "Smith, Jones and Brown",
  };
  std::vector<std::string> lines = Lines("name.lst");
  ASSERT_EQ(lines.size(), shown.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    NameFormat format;
    ASSERT_TRUE(ParseNameFormat(app_, lines[i], &format)) << lines[i];
    EXPECT_EQ(ApplyNameFormat(format, stored, &*ignore), shown[i]) << lines[i];
  }
  EXPECT_TRUE(platform_.ui.message_ids().empty());
}

TEST_F(ShippedWordListsTest, StopwordsAreTheCommonEnglishWords) {
  engine::KeySet set = engine::LoadStopwordList(
      app_, std::string(LEXORA_RESOURCE_DIR) + "/stopword.lst",
      engine::KeySet::kStopwordBuckets, /*report_missing=*/true);
  // A lower bound, so that words can be added to the list.
  EXPECT_GT(set.key_count(), 40u);
  EXPECT_TRUE(platform_.ui.message_ids().empty());
}

}  // namespace
}  // namespace lexora::records
