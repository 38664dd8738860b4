#ifndef LEXORA_PRINT_PRINTER_CHOICE_H_
#define LEXORA_PRINT_PRINTER_CHOICE_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/printers.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::print {

// Where the default printer is set, as the old system kept it: the value
// "device,driver,port" of key "device" in section "windows" of win.ini.
inline constexpr char kPrinterSection[] = "windows";
inline constexpr char kPrinterKey[] = "device";

// "device,driver,port" read as a printer; none without a device name.
std::optional<platform::Printer> ParsePrinterLine(std::string_view line);

// The printer a job goes to: the one chosen, else the default printer of
// win.ini, else the platform's default; none when there is none.
std::optional<platform::Printer> CurrentPrinter(shell::AppState& app);

// How the Print Records dialog names a printer: "%s on %s" (device on
// port), the device alone when the two are the same, "(No printer)" for
// none.
std::string PrinterDescription(const std::optional<platform::Printer>& printer);

// The print setup dialog on the current printer; on OK its choice becomes
// the current printer. False when it was cancelled.
bool RunPrinterSetup(shell::AppState& app);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINTER_CHOICE_H_
