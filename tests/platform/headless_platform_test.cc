/*
 * Checks that the interface pointers a HeadlessPlatform gives out lead to its own member objects,
 * and that the constructor argument decides whether the settable clock or the system clock is
 * among them.
 */
#include "platform/headless/headless_platform.h"

#include "gtest/gtest.h"

namespace lexora::platform {
namespace {

TEST(HeadlessPlatformTest, HandsOutItsOwnPiecesWithTheChosenClock) {
  HeadlessPlatform tests;
  Platform platform = tests.platform();
  EXPECT_EQ(platform.ui, &tests.ui);
  EXPECT_EQ(platform.files, &tests.files);
  EXPECT_EQ(platform.clipboard, &tests.clipboard);
  tests.settable_clock.SetUnixSeconds(86400);
  EXPECT_EQ(platform.clock->UnixSeconds(), 86400);

  HeadlessPlatform cli(HeadlessPlatform::ClockKind::kSystem);
  EXPECT_EQ(cli.platform().clock, &cli.system_clock);
}

}  // namespace
}  // namespace lexora::platform
