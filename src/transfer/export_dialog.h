#ifndef LEXORA_TRANSFER_EXPORT_DIALOG_H_
#define LEXORA_TRANSFER_EXPORT_DIALOG_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/model.h"
#include "transfer/export_settings.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// The Character Conversion choices, in the order of their list.
enum class ExportConversion { kNone = 0, kToDos = 1, kToMac = 2 };

// The Export Records To File dialog (1000). The view runs the file dialogs
// that "To file..." and "File..." open, with the titles and filters below,
// and hands their answers to SetOutput and SetFormatFile.
class ExportDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 1000;
  static constexpr const char* kOutputTitle = "Select Export Output File";
  static constexpr const char* kOutputFilter = "Text Files (.txt)|*.txt|";
  static constexpr const char* kFormatTitle = "Open Export Format File";
  static constexpr const char* kFormatFilter = "Export Format (.exp)|*.exp|";
  static constexpr const char* kClipboardText =
      "(None Selected - Export to Clipboard)";

  // `hit_list_length` is 0 when the database has no hit list; otherwise
  // From and To start at 1 and the length.
  ExportDialog(const ExportSettings& settings, long hit_list_length);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  const char* caption() const { return "Export Records To File"; }

  int what() const { return what_; }
  void SetWhat(int what);
  long from() const { return from_; }
  long to() const { return to_; }
  void SetFrom(long from) { from_ = from; }
  void SetTo(long to) { to_ = to; }

  ExportMethod method() const { return method_; }
  void SetMethod(ExportMethod method);
  // The names of the Method list.
  const std::vector<std::string>& method_names() const { return methods_; }
  const std::vector<std::string>& conversion_names() const {
    return conversions_;
  }

  const std::string& output() const { return output_; }
  // What the dialog shows for the output.
  std::string output_text() const;
  // An empty path sends the export to the clipboard.
  void SetOutput(std::string path);
  const std::string& format_file() const { return format_file_; }
  void SetFormatFile(std::string path);

  long copies() const { return copies_; }
  void SetCopies(long copies) { copies_ = copies; }
  bool collate() const { return collate_; }
  void SetCollate(bool collate) { collate_ = collate; }
  bool suppress_blank_lines() const { return suppress_blank_lines_; }
  void SetSuppressBlankLines(bool on) { suppress_blank_lines_ = on; }
  ExportConversion conversion() const { return conversion_; }
  void SetConversion(ExportConversion conversion) { conversion_ = conversion; }
  // Writes the output file in UTF-8.
  bool utf8() const { return utf8_; }
  void SetUtf8(bool on) { utf8_ = on; }

  // Enabling.
  bool range_enabled() const { return what_ == kExportRange; }
  bool format_group_enabled() const {
    return method_ == ExportMethod::kFormatted;
  }
  bool edit_enabled() const {
    return format_group_enabled() && !format_file_.empty();
  }
  bool suppress_blank_lines_enabled() const { return format_group_enabled(); }
  // Copies, Collate Copies and Character Conversion.
  bool options_enabled() const { return method_ != ExportMethod::kNatural; }
  // The old character sets have no place in a UTF-8 file.
  bool conversion_enabled() const {
    return options_enabled() && !(utf8_ && utf8_enabled());
  }
  bool utf8_enabled() const { return !output_.empty(); }
  bool ok_enabled() const {
    return !(format_group_enabled() && format_file_.empty());
  }

  // Edit...: opens the format editor on the chosen format file through the
  // handler that whoever runs the dialog sets; nothing while the button is
  // disabled. The dialog stays open.
  using EditHandler = std::function<void(const std::string& format_file)>;
  void set_edit_handler(EditHandler handler) {
    edit_handler_ = std::move(handler);
  }
  void Edit();

  // What OK gives: the settings shown, with the flags the dialog does not
  // edit kept as they came.
  ExportSettings Result() const;

 private:
  int what_;
  long from_;
  long to_;
  ExportMethod method_;
  std::string output_;
  std::string format_file_;
  long copies_;
  bool collate_;
  bool suppress_blank_lines_;
  ExportConversion conversion_;
  bool utf8_;
  uint32_t other_flags_;
  std::vector<std::string> methods_;
  std::vector<std::string> conversions_;
  EditHandler edit_handler_;
};

// Runs the dialog on the last export's settings, its Edit... button opening
// the format editor; on OK remembers what it shows in *settings and the
// settings and returns true.
bool RunExportDialog(shell::AppState& app, ExportSettings* settings);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_DIALOG_H_
