#ifndef LEXORA_PLATFORM_POSIX_POSIX_SERIAL_H_
#define LEXORA_PLATFORM_POSIX_POSIX_SERIAL_H_

#include <memory>
#include <optional>
#include <string>

#include "platform/serial.h"

namespace lexora::platform {

// Serial ports through termios. Port COMn is the device the environment
// variable LEXORA_COMn names (a USB modem's /dev/ttyACM0, say), else
// /dev/ttyS(n-1).
class PosixSerial : public Serial {
 public:
  std::unique_ptr<SerialPort> Open(
      const std::string& name,
      const std::optional<LineSettings>& settings) override;
};

// The device of port `name`, as Open finds it; empty for a name that is
// not "COM" and a digit 1 to 9.
std::string SerialDevice(const std::string& name);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_POSIX_POSIX_SERIAL_H_
