#ifndef LEXORA_PLATFORM_SYSTEM_NAME_H_
#define LEXORA_PLATFORM_SYSTEM_NAME_H_

#include <string>

namespace lexora::platform {

// The operating system the program runs on, as the extended About box
// shows it.
struct SystemName {
  std::string name;     // "Linux"
  std::string version;  // the kernel release
};

SystemName CurrentSystemName();

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_SYSTEM_NAME_H_
