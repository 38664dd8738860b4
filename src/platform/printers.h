#ifndef LEXORA_PLATFORM_PRINTERS_H_
#define LEXORA_PLATFORM_PRINTERS_H_

#include <memory>
#include <optional>
#include <string>

#include "platform/page_surface.h"

namespace lexora::platform {

// A printer as the system names one: the device, its driver and the port
// it is reached through. A PDF printer's port is the file it writes.
struct Printer {
  std::string device;
  std::string driver;
  std::string port;

  bool operator==(const Printer&) const = default;
};

// The printers of the surroundings.
class Printers {
 public:
  virtual ~Printers() = default;

  // The printer used when none has been chosen; none when there is none.
  virtual std::optional<Printer> DefaultPrinter() = 0;
  // The print setup dialog, starting from *printer; true on OK with the
  // choice in *printer.
  virtual bool RunSetupDialog(Printer* printer) = 0;
  // A job on `printer`; null when the printer cannot be reached.
  virtual std::unique_ptr<PageSurface> Open(const Printer& printer) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_PRINTERS_H_
