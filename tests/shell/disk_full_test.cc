/*
 * Checks how often RetryAfterDiskFull lets a failed write be tried again, by calling it until it
 * refuses. The scripted reply stands for the button pressed, and the Ui decides whether a person
 * counts as present. Without one, or in quiet mode, the retries are limited; with one they are
 * not.
 */
#include "shell/disk_full.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"

namespace lexora::shell {
namespace {

// A headless Ui that stands for a person at the screen.
class AttendedUi : public platform::HeadlessUi {
 public:
  bool attended() const override { return true; }
};

int RetriesGranted(AppState& app) {
  // One counter serves the whole series of calls, and each new series starts again from zero.
  int tries = 0;
  // The cap of 100 ends the loop when retries are granted without limit.
  int granted = 0;
  while (granted < 100 && RetryAfterDiskFull(app, &tries)) ++granted;
  return granted;
}

TEST(RetryAfterDiskFull, CancelGivesUpAtOnce) {
  platform::HeadlessPlatform headless;
  AppState app;
  app.platform = headless.platform();
  app.messages.reply_value = kBtnCancel;
  EXPECT_EQ(RetriesGranted(app), 0);
  ASSERT_EQ(headless.ui.message_boxes().size(), 1u);
  EXPECT_EQ(headless.ui.message_boxes()[0].message_id, kMsgDiskFull);
  EXPECT_EQ(app.messages.errors_raised, 1u);
}

TEST(RetryAfterDiskFull, AnUnattendedRetryEnds) {
  platform::HeadlessPlatform headless;
  AppState app;
  app.platform = headless.platform();
  app.messages.reply_value = kBtnRetry;
  EXPECT_EQ(RetriesGranted(app), kUnattendedDiskFullRetries);
  // As many boxes as retries granted: the call that finally refuses shows none.
  EXPECT_EQ(headless.ui.message_boxes().size(),
            static_cast<size_t>(kUnattendedDiskFullRetries));
  // Each Retry was a question; giving up at last is the failure.
  EXPECT_EQ(app.messages.errors_raised, 1u);

  // Quiet, nothing is shown and the same limit holds.
  AttendedUi ui;
  // With a person present, only the quiet level can be what limits the retries.
  app.platform.ui = &ui;
  app.messages.quiet_level = 1;
  EXPECT_EQ(RetriesGranted(app), kUnattendedDiskFullRetries);
  EXPECT_TRUE(ui.message_boxes().empty());
  EXPECT_EQ(app.messages.errors_raised, 2u);
}

TEST(RetryAfterDiskFull, APersonMayRetryAsOftenAsTheyLike) {
  platform::HeadlessPlatform headless;
  AttendedUi ui;
  AppState app;
  app.platform = headless.platform();
  app.platform.ui = &ui;
  app.messages.reply_value = kBtnRetry;
  EXPECT_EQ(RetriesGranted(app), 100);
}

}  // namespace
}  // namespace lexora::shell
