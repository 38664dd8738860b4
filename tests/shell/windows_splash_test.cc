/*
 * Checks how long the splash stays up, with the setting in seconds and the result in milliseconds,
 * and which product name and version it carries.
 */
#include <gtest/gtest.h>

#include "shell/app_state.h"
#include "shell/run_flags.h"
#include "shell/windows/splash.h"

namespace lexora::shell {
namespace {

TEST(Splash, StaysUpForFlashSecondsOrATenthWithAQuickStart) {
  AppState app;
  EXPECT_EQ(MakeSplash(app).milliseconds, 3000u);
  app.settings.flash = 0;
  EXPECT_EQ(MakeSplash(app).milliseconds, 0u);
  app.settings.flash = 7;
  // The quick start wins over the setting: the result is 100, not 7000.
  app.run_flags = kRunQuickSplash;
  EXPECT_EQ(MakeSplash(app).milliseconds, 100u);
  EXPECT_EQ(MakeSplash(app).product_name, "Quendle Lexora");
  EXPECT_EQ(MakeSplash(app).version, "Nov94");
}

}  // namespace
}  // namespace lexora::shell
