#ifndef LEXORA_PLATFORM_HEADLESS_NO_MEDIA_H_
#define LEXORA_PLATFORM_HEADLESS_NO_MEDIA_H_

#include <string>

#include "platform/media.h"

namespace lexora::platform {

// A run without sound: every control string fails with the same error,
// so that a command file that plays sounds reports it instead of passing
// silently.
class NoMedia : public Media {
 public:
  static constexpr char kErrorText[] =
      "There is no multimedia device on this system.";

  bool Send(const std::string& /*command*/, std::string* reply) override {
    *reply = kErrorText;
    return false;
  }
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_NO_MEDIA_H_
