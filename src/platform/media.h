#ifndef LEXORA_PLATFORM_MEDIA_H_
#define LEXORA_PLATFORM_MEDIA_H_

#include <string>

namespace lexora::platform {

// The multimedia system that media control strings drive: "open
// chime.wav alias chime", "play chime", "stop chime", "close chime".
class Media {
 public:
  virtual ~Media() = default;
  // Carries out one control string. True when it was done, with *reply the
  // text the string returns (often empty); false with *reply the system's
  // text of the error.
  virtual bool Send(const std::string& command, std::string* reply) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_MEDIA_H_
