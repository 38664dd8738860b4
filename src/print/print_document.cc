/*
 * Wraps a print job in a document on the printer and reports failures to the user. PrinterForJob
 * comes first, because RunDocument uses the platform's printers without checking that there are
 * any.
 */
#include "print/print_document.h"

#include <memory>

#include "print/print_messages.h"
#include "print/printer_choice.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/messages.h"

namespace lexora::print {

std::optional<platform::Printer> PrinterForJob(shell::AppState& app) {
  std::optional<platform::Printer> printer = CurrentPrinter(app);
  if (!printer || app.platform.printers == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       kMsgIncompletePrinter);
    return std::nullopt;
  }
  return printer;
}

bool RunDocument(shell::AppState& app, const platform::Printer& printer,
                 const std::function<bool(platform::PageSurface&)>& draw) {
  std::unique_ptr<platform::PageSurface> surface =
      app.platform.printers->Open(printer);
  bool ok = surface != nullptr && surface->StartDocument(app.program_title);
  // A failed draw aborts the document, so EndDocument is called only after a complete one.
  // Failures to open, start, draw or end share the message below, so draw only has to return
  // false.
  if (ok && !draw(*surface)) {
    surface->AbortDocument();
    ok = false;
  } else if (ok) {
    ok = surface->EndDocument();
  }
  if (!ok) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       kMsgPrinterProblem);
  }
  return ok;
}

}  // namespace lexora::print
