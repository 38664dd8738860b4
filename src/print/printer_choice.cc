/*
 * Decides which printer jobs go to and lets the user change it. A choice made in the setup dialog
 * is kept in the application state and wins from then on; until then the printer is worked out
 * afresh on each call, from win.ini or the platform. The dialog itself starts from that same
 * answer.
 */
#include "print/printer_choice.h"

#include "print/print_messages.h"
#include "shell/app_state.h"
#include "shell/country_file.h"
#include "shell/format.h"
#include "shell/paths.h"
#include "shell/profile.h"
#include "shell/string_table.h"
#include "shell/text.h"

namespace lexora::print {

namespace {

std::string Trimmed(std::string_view text) {
  return std::string(shell::TrimWhiteSpace(text));
}

}  // namespace

std::optional<platform::Printer> ParsePrinterLine(std::string_view line) {
  platform::Printer printer;
  size_t first = line.find(',');
  // With no comma, first is npos and the whole line is the device; driver and port stay empty.
  // "Laser, drv, out,1.prn" gives "Laser", "drv" and "out,1.prn".
  printer.device = Trimmed(line.substr(0, first));
  if (first != std::string_view::npos) {
    std::string_view rest = line.substr(first + 1);
    size_t second = rest.find(',');
    printer.driver = Trimmed(rest.substr(0, second));
    // The port is the rest of the line: a file's name may hold commas.
    if (second != std::string_view::npos) {
      printer.port = Trimmed(rest.substr(second + 1));
    }
  }
  if (printer.device.empty()) return std::nullopt;
  return printer;
}

std::optional<platform::Printer> CurrentPrinter(shell::AppState& app) {
  if (app.print.printer) return app.print.printer;
  if (app.platform.files != nullptr) {
    shell::ProfileFile win_ini(
        *app.platform.files,
        shell::JoinPath(app.settings_directory, shell::kCountryFileName));
    // A file that does not load, a missing key and a line without a device name all fall through
    // to the platform's default.
    if (win_ini.Load()) {
      if (std::optional<std::string> line =
              win_ini.Get(kPrinterSection, kPrinterKey)) {
        if (std::optional<platform::Printer> printer =
                ParsePrinterLine(*line)) {
          return printer;
        }
      }
    }
  }
  if (app.platform.printers == nullptr) return std::nullopt;
  return app.platform.printers->DefaultPrinter();
}

std::string PrinterDescription(
    const std::optional<platform::Printer>& printer) {
  if (!printer) {
    return std::string(shell::LoadString(kTextNoPrinter).value_or(""));
  }
  // A printer without a port is also named by its device alone, which avoids a dangling "on".
  if (printer->port.empty() || printer->device == printer->port) {
    return printer->device;
  }
  return shell::FormatText("%s on %s", {printer->device, printer->port});
}

bool RunPrinterSetup(shell::AppState& app) {
  if (app.platform.printers == nullptr) return false;
  // The dialog works on a copy, empty when there is no current printer, so cancelling leaves the
  // earlier choice untouched.
  platform::Printer printer = CurrentPrinter(app).value_or(platform::Printer{});
  if (!app.platform.printers->RunSetupDialog(&printer)) return false;
  app.print.printer = printer;
  return true;
}

}  // namespace lexora::print
