/*
 * Fills a splash model from the application state; a missing version string leaves the version
 * empty, and the quick-start flag overrides the configured seconds.
 */
#include "shell/windows/splash.h"

#include "shell/app_state.h"
#include "shell/run_flags.h"
#include "shell/string_table.h"

namespace lexora::shell {

SplashModel MakeSplash(const AppState& app) {
  SplashModel splash;
  splash.product_name = app.program_title;
  splash.version = std::string(LoadString(501).value_or(""));
  splash.milliseconds = (app.run_flags & kRunQuickSplash) != 0
                            ? 100
                            : uint32_t{app.settings.flash} * 1000;
  return splash;
}

}  // namespace lexora::shell
