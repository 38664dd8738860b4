#ifndef LEXORA_PLATFORM_SERIAL_H_
#define LEXORA_PLATFORM_SERIAL_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lexora::platform {

// A serial line's settings as a port description gives them: "9600,n,8,1"
// is 9600 baud, no parity, 8 data bits, 1 stop bit.
struct LineSettings {
  int baud = 9600;
  char parity = 'n';  // n, e, o (mark and space are taken as none)
  int data_bits = 8;
  int stop_bits = 1;
};

// An open serial port, closed when it goes.
class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Hands all of `bytes` to the port; false when it takes them not now.
  virtual bool Write(std::string_view bytes) = 0;
  // Clears the port's error and empties both queues.
  virtual void Clear() = 0;
  // Waits up to `milliseconds` for everything written to leave; true when
  // it did.
  virtual bool WaitUntilSent(int milliseconds) = 0;
};

// The serial ports of the machine, by their old names "COM1" to "COM4".
class Serial {
 public:
  virtual ~Serial() = default;
  // Opens port `name`, with `settings` when given (otherwise the line keeps
  // what it has); null, with errno saying why, when it cannot be opened.
  virtual std::unique_ptr<SerialPort> Open(
      const std::string& name, const std::optional<LineSettings>& settings) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_SERIAL_H_
