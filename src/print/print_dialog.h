#ifndef LEXORA_PRINT_PRINT_DIALOG_H_
#define LEXORA_PRINT_PRINT_DIALOG_H_

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/model.h"
#include "platform/printers.h"
#include "print/print_job.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::print {

// The Print Records dialog (2800): what to print, the printer, and the
// format. The view runs the file dialog that File... opens, with the
// title, filter and extension below, and hands its answer to
// SetFormatFile.
class PrintDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 2800;
  static constexpr int kCurrentRecord = 2801;
  static constexpr int kHitList = 2802;
  static constexpr int kAllRecords = 2803;
  static constexpr int kHitListRange = 2804;
  static constexpr int kFrom = 2805;
  static constexpr int kTo = 2806;
  static constexpr int kFileButton = 2807;
  static constexpr int kEditButton = 2811;
  static constexpr int kSetupButton = 2812;

  // `what` is the last choice (PrintWhat); without a hit list (length 0)
  // the choice is All Records, and the range is 1 to the list's length.
  PrintDialog(int what, long hit_list_length, std::string format_file,
              std::optional<platform::Printer> printer);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Print Records"; }

  int what() const { return what_; }
  void SetWhat(int what);
  long from() const { return from_; }
  long to() const { return to_; }
  void SetFrom(long from) { from_ = from; }
  void SetTo(long to) { to_ = to; }

  // The printer line: "%s on %s", the device alone, or "(No printer)".
  std::string printer_text() const;
  const std::optional<platform::Printer>& printer() const { return printer_; }
  // The format's name as shown, or "(None Selected)".
  std::string format_text() const;
  const std::string& format_file() const { return format_file_; }
  void SetFormatFile(std::string path);

  bool range_enabled() const { return what_ == kPrintRange; }
  bool ok_enabled() const { return printer_.has_value(); }
  bool edit_enabled() const { return !format_file_.empty() && ok_enabled(); }

  // Setup...: runs the print setup through the handler, which answers the
  // printer now current; the printer line follows it.
  using SetupHandler = std::function<std::optional<platform::Printer>()>;
  void set_setup_handler(SetupHandler handler) {
    setup_handler_ = std::move(handler);
  }
  void Setup();
  // Edit...: opens the format editor on the chosen file through the
  // handler; nothing while the button is disabled.
  using EditHandler = std::function<void(const std::string& format_file)>;
  void set_edit_handler(EditHandler handler) {
    edit_handler_ = std::move(handler);
  }
  void Edit();

  // What OK prints.
  PrintRequest Result() const;

 private:
  int what_;
  long from_;
  long to_;
  std::string format_file_;
  std::optional<platform::Printer> printer_;
  SetupHandler setup_handler_;
  EditHandler edit_handler_;
};

// Runs the dialog for the active database, its Edit... button opening the
// print format editor. On OK remembers the choice in
// the PrintWhat setting and the format, leaves the request in *request and
// returns true; Cancel forgets the chosen format.
bool RunPrintDialog(shell::AppState& app, PrintRequest* request);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINT_DIALOG_H_
