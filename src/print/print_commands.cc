/*
 * Carries out the printing commands and lists them for the command table. Each command either
 * takes its values from the arguments or, when some are missing, leaves the question to a dialog;
 * PrintCommand then passes the finished request to RunPrint.
 */
#include "print/print_commands.h"

#include <string>

#include "commands/interpreter.h"
#include "print/print_dialog.h"
#include "print/print_job.h"
#include "print/printer_choice.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::print {

namespace {

constexpr commands::CommandRow kPrintCommandRows[] = {
    {"FilePrint", kPrintMenu, 0, PrintCommand},
    {"Print", kPrintMenu, 0, PrintCommand},
    {"PrinterSetup", commands::kNoMenu, 0, PrinterSetupCommand},
};

std::string ArgumentText(const shell::AppState& app, int i) {
  const std::optional<std::string>& slot = commands::Argument(app, i);
  if (!slot) return std::string();
  return std::string(shell::TrimWhiteSpace(*slot));
}

}  // namespace

void PrintCommand(shell::AppState& app) {
  if (app.active_database == nullptr) return;
  PrintRequest request;
  // One missing argument is enough for the dialog, and those that were given are then not used.
  if (commands::ArgumentsMissing(app, 4)) {
    if (!RunPrintDialog(app, &request)) return;
  } else {
    request.what = shell::ParseSigned(ArgumentText(app, 1));
    // A choice outside 1 to 4 ends the command without a message. The range is passed on as given:
    // 4, 2, 9 asks for entries 2 to 9 of the hit list.
    if (request.what < kPrintCurrent || request.what > kPrintRange) return;
    request.from = shell::ParseSigned(ArgumentText(app, 2));
    request.to = shell::ParseSigned(ArgumentText(app, 3));
    request.format_file = ArgumentText(app, 4);
  }
  RunPrint(app, request);
}

void PrinterSetupCommand(shell::AppState& app) {
  if (commands::ArgumentsMissing(app, 3)) {
    RunPrinterSetup(app);
    return;
  }
  app.print.printer = platform::Printer{
      ArgumentText(app, 1), ArgumentText(app, 2), ArgumentText(app, 3)};
}

std::span<const commands::CommandRow> PrintCommandRows() {
  return kPrintCommandRows;
}

void RegisterPrintCommands(commands::CommandTable& table) {
  table.Add(PrintCommandRows());
}

}  // namespace lexora::print
