#ifndef LEXORA_PLATFORM_MEDIA_BACKEND_H_
#define LEXORA_PLATFORM_MEDIA_BACKEND_H_

#include <memory>
#include <string>

#include "platform/media_device.h"

namespace lexora::platform {

// What opening a file gave: a device, or why there is none.
struct MediaOpening {
  enum class Status { kOpened, kMissing, kCannotPlay };
  Status status = Status::kCannotPlay;
  std::unique_ptr<MediaDevice> device;  // set when kOpened
  // With kCannotPlay, the backend's own words for the cause, when it has
  // any.
  std::string reason;
};

// The player underneath the media control strings: it opens a file as a
// device and knows nothing of the strings' words.
class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  // `path` names the file as the system's file operations do: relative to
  // the current directory unless it starts with '/'.
  virtual MediaOpening Open(const std::string& path) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_MEDIA_BACKEND_H_
