#ifndef LEXORA_PLATFORM_MEDIA_INTERPRETER_H_
#define LEXORA_PLATFORM_MEDIA_INTERPRETER_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media.h"
#include "platform/media_backend.h"
#include "platform/media_device.h"

namespace lexora::platform {

// Media control strings over a player backend, the same on every
// platform:
//
//   open FILE [type T] [alias NAME] [shareable]   the reply is the device's
//   number play NAME [from MS] [to MS] [wait] pause NAME, resume NAME, stop
//   NAME seek NAME to start|end|MS close NAME|all status NAME
//   mode|length|position|ready|time format set NAME time format milliseconds
//   capability NAME can play|can pause|can record|can save|can eject|
//                   has audio|has video|uses files|compound device
//
// Every string may end in "wait" or "notify"; only play has anything to
// wait for, and notifications go nowhere. Words are case-blind. An open
// device is named by its alias, or else by its file name as written,
// which, being a path, compares exactly.
class MediaInterpreter : public Media {
 public:
  explicit MediaInterpreter(MediaBackend& backend) : backend_(backend) {}
  MediaInterpreter(const MediaInterpreter&) = delete;
  MediaInterpreter& operator=(const MediaInterpreter&) = delete;

  bool Send(const std::string& command, std::string* reply) override;

 private:
  struct Request;
  struct OpenDevice {
    std::string name;
    bool exact_name = false;
    uint32_t number = 0;
    // Shared, so that a play that waits keeps its device while the string
    // that closes it runs.
    std::shared_ptr<MediaDevice> device;
    // Where the last play ends: resume continues up to there.
    uint32_t play_to = 0;
  };
  using Handler = bool (MediaInterpreter::*)(Request&, std::string*);

  bool Open(Request& request, std::string* reply);
  bool Play(Request& request, std::string* reply);
  bool Pause(Request& request, std::string* reply);
  bool Resume(Request& request, std::string* reply);
  bool Stop(Request& request, std::string* reply);
  bool Seek(Request& request, std::string* reply);
  bool Close(Request& request, std::string* reply);
  bool Status(Request& request, std::string* reply);
  bool Set(Request& request, std::string* reply);
  bool Capability(Request& request, std::string* reply);

  OpenDevice* Find(const std::string& name);
  // Reads the device name that follows the verb; null, with the error in
  // *reply, when it is missing or names no open device.
  OpenDevice* TakeDevice(Request& request, std::string* reply);

  MediaBackend& backend_;
  std::vector<OpenDevice> devices_;
  uint32_t next_number_ = 1;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_MEDIA_INTERPRETER_H_
