/*
 * Opens serial ports by their COM names and moves bytes over them through termios. Open turns the
 * name into a device path with SerialDevice, puts the line in raw mode, lays the caller's settings
 * over that and hands the descriptor to a PosixSerialPort, which owns it and closes it when
 * destroyed.
 */
#include "platform/posix/posix_serial.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace lexora::platform {
namespace {

speed_t Speed(int baud) {
  switch (baud) {
    case 110:
      return B110;
    case 300:
      return B300;
    case 600:
      return B600;
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    // A rate outside the table, 14400 say, runs at 9600 and is not reported.
    default:
      return B9600;
  }
}

void Apply(termios& line, const LineSettings& settings) {
  cfsetispeed(&line, Speed(settings.baud));
  cfsetospeed(&line, Speed(settings.baud));
  // CS5 to CS8 share the CSIZE bits, so the old size must go before a new one is or-ed in.
  line.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
  switch (settings.data_bits) {
    case 5:
      line.c_cflag |= CS5;
      break;
    case 6:
      line.c_cflag |= CS6;
      break;
    case 7:
      line.c_cflag |= CS7;
      break;
    default:
      line.c_cflag |= CS8;
      break;
  }
  if (settings.parity == 'e' || settings.parity == 'o') line.c_cflag |= PARENB;
  if (settings.parity == 'o') line.c_cflag |= PARODD;
  if (settings.stop_bits == 2) line.c_cflag |= CSTOPB;
}

class PosixSerialPort : public SerialPort {
 public:
  explicit PosixSerialPort(int fd) : fd_(fd) {}
  ~PosixSerialPort() override { close(fd_); }

  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      // The device may take only part: of 10 bytes with 4 taken, the next pass offers the other 6.
      ssize_t n = write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  void Clear() override { tcflush(fd_, TCIOFLUSH); }

  bool WaitUntilSent(int milliseconds) override {
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(milliseconds);
    for (;;) {
      int waiting = 0;
      if (ioctl(fd_, TIOCOUTQ, &waiting) < 0) return false;
      if (waiting == 0) return true;
      // Checked after the queue, so a wait of 0 still succeeds when nothing is left to send.
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  int fd_;
};

}  // namespace

std::string SerialDevice(const std::string& name) {
  if (name.size() != 4 || name.compare(0, 3, "COM") != 0 || name[3] < '1' ||
      name[3] > '9') {
    return std::string();
  }
  if (const char* named = std::getenv(("LEXORA_" + name).c_str())) {
    if (*named != '\0') return named;
  }
  return "/dev/ttyS" + std::string(1, static_cast<char>(name[3] - 1));
}

std::unique_ptr<SerialPort> PosixSerial::Open(
    const std::string& name, const std::optional<LineSettings>& settings) {
  std::string device = SerialDevice(name);
  if (device.empty()) {
    errno = ENODEV;
    return nullptr;
  }
  // O_NONBLOCK keeps open from waiting for a carrier; O_NOCTTY keeps the line from becoming the
  // controlling terminal.
  int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  termios line;
  if (tcgetattr(fd, &line) != 0) {
    // close may overwrite errno, which must still tell why tcgetattr failed.
    int error = errno;
    close(fd);
    errno = error;
    return nullptr;
  }
  cfmakeraw(&line);
  line.c_cflag |= CLOCAL | CREAD;
  // Comes after cfmakeraw, which sets 8 bits without parity and would undo these.
  if (settings) Apply(line, *settings);
  tcsetattr(fd, TCSANOW, &line);
  return std::make_unique<PosixSerialPort>(fd);
}

}  // namespace lexora::platform
