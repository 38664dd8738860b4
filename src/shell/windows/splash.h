#ifndef LEXORA_SHELL_WINDOWS_SPLASH_H_
#define LEXORA_SHELL_WINDOWS_SPLASH_H_

#include <cstdint>
#include <string>

namespace lexora::shell {

struct AppState;

// The start-up splash: the product's name over its version, centred on the
// frame, closing itself after a while.
struct SplashModel {
  static constexpr int kDialogId = 3000;
  // The name is drawn in this many pixels of bold Arial.
  static constexpr int kNamePixels = 42;

  std::string product_name;
  std::string version;  // string 501
  // How long it stays up: Flash seconds, or 100 milliseconds when the
  // switch group asked for a quick start.
  uint32_t milliseconds = 0;
};

SplashModel MakeSplash(const AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_SPLASH_H_
