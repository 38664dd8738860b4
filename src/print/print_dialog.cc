/*
 * Holds the choices of the print dialog and turns them into a print request. RunPrintDialog fills
 * the model from the settings and the current printer, connects its two buttons to the editor and
 * the printer setup, and stores the choices back only after OK.
 */
#include "print/print_dialog.h"

#include "engine/database_state.h"
#include "print/format_editor.h"
#include "print/print_messages.h"
#include "print/printer_choice.h"
#include "shell/app_state.h"
#include "shell/string_table.h"

namespace lexora::print {

PrintDialog::PrintDialog(int what, long hit_list_length,
                         std::string format_file,
                         std::optional<platform::Printer> printer)
    : what_(what < kPrintCurrent || what > kPrintRange ? kPrintHitList : what),
      from_(1),
      to_(hit_list_length > 0 ? hit_list_length : 1),
      format_file_(std::move(format_file)),
      printer_(std::move(printer)) {
  // Comes after the check of what, so an empty hit list overrides any choice. A stored 0 with 25
  // hits becomes the hit list, range 1 to 25; with no hits it becomes all records, range 1 to 1.
  if (hit_list_length == 0) what_ = kPrintAll;
}

void PrintDialog::SetWhat(int what) {
  if (what < kPrintCurrent || what > kPrintRange) return;
  what_ = what;
  NotifyChanged();
}

std::string PrintDialog::printer_text() const {
  return PrinterDescription(printer_);
}

std::string PrintDialog::format_text() const {
  // The name as it is: a file name in other letters names another file.
  if (format_file_.empty()) {
    return std::string(shell::LoadString(kTextNoneSelected).value_or(""));
  }
  return format_file_;
}

void PrintDialog::SetFormatFile(std::string path) {
  format_file_ = std::move(path);
  NotifyChanged();
}

void PrintDialog::Setup() {
  if (!setup_handler_) return;
  // The answer replaces the printer even when it is none, which disables OK and Edit.
  printer_ = setup_handler_();
  NotifyChanged();
}

void PrintDialog::Edit() {
  if (edit_enabled() && edit_handler_) edit_handler_(format_file_);
}

PrintRequest PrintDialog::Result() const {
  return PrintRequest{what_, from_, to_, format_file_};
}

bool RunPrintDialog(shell::AppState& app, PrintRequest* request) {
  if (app.platform.ui == nullptr || app.active_database == nullptr) {
    return false;
  }
  PrintDialog dialog(app.settings.print_what,
                     static_cast<long>(app.active_database->hit_list.count()),
                     app.print.format_file, CurrentPrinter(app));
  dialog.set_edit_handler([&app](const std::string& format_file) {
    OpenPrintFormatEditor(app, format_file);
  });
  dialog.set_setup_handler([&app] {
    RunPrinterSetup(app);
    return CurrentPrinter(app);
  });
  // OK without a printer counts as Cancel: the request and the stored choice of what to print stay
  // as they were, and only the format is forgotten.
  if (!app.platform.ui->RunDialog(dialog) || !dialog.ok_enabled()) {
    app.print.format_file.clear();
    return false;
  }
  *request = dialog.Result();
  app.settings.print_what = static_cast<uint16_t>(request->what);
  app.print.format_file = request->format_file;
  return true;
}

}  // namespace lexora::print
