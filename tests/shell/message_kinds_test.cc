#include "shell/message_kinds.h"

#include <string>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"
#include "shell/buttons.h"
#include "shell/string_table.h"

namespace lexora::shell {
namespace {

TEST(MessageKindsTest, FailuresAreErrorsQuestionsAndNoticesAreNot) {
  struct Case {
    unsigned id;
    bool error;
  };
  const Case cases[] = {
      {300, true},   // Cannot open '%s'.
      {303, true},   // is in an unknown format
      {309, true},   // missing or corrupt
      {319, true},   // Record type '%s' has not been defined.
      {323, true},   // is not a legal name
      {325, true},   // Cannot create a record of type '%s'.
      {326, true},   // The maximum number of records has been reached.
      {328, true},   // Cannot create '%s'.
      {340, true},   // A record of type '%s' has not been defined.
      {345, true},   // is not an Lexora database
      {347, true},   // a database of the other edition, refused
      {356, true},   // Cannot read from '%s'.
      {357, true},   // Cannot write to '%s'.
      {422, true},   // a stopword cannot be searched for
      {704, true},   // Error! ) expected!
      {719, true},   // Error! Unknown command '%s'!
      {329, false},  // the disk is full: a question (see CountsAsError)
      {337, false},  // not closed properly: the database opens all the same
      {344, false},  // a changed index type: a notice
      {401, false},  // already exists, overwrite?
      {413, false},  // the index is busy, retry?
      {421, false},  // no hits, return to the previous list?
      {435, false},  // erase from the disk?
      {444, false},  // no children found: a result
      {449, false},  // at the end of the hit list
      {451, false},  // "%s": what a command shows
      {463, false},  // the duplicates have been marked
      {464, false},  // No duplicates were found.
      {330, false},  // a progress text
      {558, false},  // a log line
      {750, false},  // a button's text
      {65000, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsErrorMessage(c.id), c.error) << c.id;
  }
}

TEST(MessageKindsTest, TheTableHoldsMessagesThatAskNothingInOrder) {
  std::span<const uint16_t> errors = ErrorMessages();
  ASSERT_FALSE(errors.empty());
  for (size_t i = 0; i < errors.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(errors[i - 1], errors[i]);
    }
    std::optional<std::string_view> text = LoadString(errors[i]);
    ASSERT_TRUE(text.has_value()) << errors[i];
    EXPECT_EQ(text->find("Do you want"), std::string_view::npos) << *text;
    EXPECT_FALSE(text->ends_with("?")) << *text;
  }
}

// The help lists the numbers as ranges; it must list what the table holds.
TEST(MessageKindsTest, TheRangesOfTheHelpAreTheTable) {
  std::string ranges;
  std::span<const uint16_t> errors = ErrorMessages();
  for (size_t i = 0; i < errors.size();) {
    size_t last = i;
    while (last + 1 < errors.size() && errors[last + 1] == errors[last] + 1) {
      ++last;
    }
    if (!ranges.empty()) ranges += ", ";
    ranges += std::to_string(errors[i]);
    if (last > i) ranges += "-" + std::to_string(errors[last]);
    i = last + 1;
  }
  std::string help;
  for (std::string_view rest = LEXORA_ERROR_MESSAGE_RANGES; !rest.empty();) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    ASSERT_TRUE(line.starts_with("  ")) << line;
    if (!help.empty()) help += ' ';
    help += line.substr(2);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  EXPECT_EQ(help, ranges);
}

TEST(MessageKindsTest, ARetryQuestionCountsWhenItsAnswerGivesUp) {
  struct Case {
    unsigned id;
    uint16_t answer;
    bool counts;
  };
  const Case cases[] = {
      {329, kBtnRetry, false}, {329, kBtnCancel, true},
      {329, 2, true},          {413, kBtnYes, false},
      {413, kBtnNo, true},     {413, kBtnCancel, true},
      {300, kBtnOk, true},     {300, kBtnCancel, true},
      {421, kBtnNo, false},    {421, kBtnCancel, false},
      {464, kBtnOk, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountsAsError(c.id, c.answer), c.counts)
        << c.id << " " << c.answer;
  }
}

TEST(MessageKindsTest, FileFailuresAreErrors) {
  for (unsigned id : {300u, 302u, 306u, 307u, 309u, 328u, 356u, 357u}) {
    EXPECT_TRUE(ReportsFileFailure(id)) << id;
    EXPECT_TRUE(IsErrorMessage(id)) << id;
  }
  for (unsigned id : {303u, 324u, 345u, 401u, 719u}) {
    EXPECT_FALSE(ReportsFileFailure(id)) << id;
  }
}

}  // namespace
}  // namespace lexora::shell
