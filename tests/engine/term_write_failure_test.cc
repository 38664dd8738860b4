#include <memory>
#include <string>
#include <vector>

#include "engine/term_index.h"
#include "gtest/gtest.h"
#include "shell/message_numbers.h"
#include "term_fixture.h"

namespace lexora::engine {
namespace {

class TermWriteFailureTest : public TermIndexTest {
 protected:
  void FailWrites(bool fail) {
    platform_.files.set_write_error(fail ? platform::FileError::kIo
                                         : platform::FileError::kNone);
  }
};

TEST_F(TermWriteFailureTest, AFailedWriteBackKeepsThePageForLater) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  ASSERT_TRUE(SetCacheSize(app_, index_, kMinCacheSlots));
  std::vector<TermKey> inserted;
  // Changes in every index while writes fail: evicting a changed page
  // fails, and the insert that needed the slot with it.
  FailWrites(true);
  int failures = 0;
  for (int i = 0; i < 40; ++i) {
    TermKey key{"k" + std::to_string(i), 1};
    int kind = i % 8;
    platform_.settable_clock.set_tick_count(i);
    int r = InsertTerm(app_, index_, kind, key, i);
    if (r == kTermOk) {
      inserted.push_back(key);
    } else {
      ++failures;
    }
  }
  EXPECT_GT(failures, 0);
  EXPECT_FALSE(inserted.empty());
  EXPECT_TRUE(Logged(shell::kExtTermPageWrite));
  EXPECT_FALSE(FlushTermIndex(app_, index_));
  // Once writes work again, everything that was inserted reaches the file.
  FailWrites(false);
  ASSERT_TRUE(CloseTermIndex(app_, index_));
  ASSERT_TRUE(Reopen());
  for (size_t n = 0; n < inserted.size(); ++n) {
    int kind = std::stoi(inserted[n].value.substr(1)) % 8;
    uint32_t datum;
    EXPECT_EQ(LookupTerm(app_, index_, kind, inserted[n], &datum), kTermOk)
        << inserted[n].value;
  }
}

}  // namespace
}  // namespace lexora::engine
