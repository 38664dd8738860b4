#ifndef LEXORA_TRANSFER_IMPORT_DIALOG_H_
#define LEXORA_TRANSFER_IMPORT_DIALOG_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/model.h"
#include "transfer/import_settings.h"
#include "transfer/text_source.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// The Import Records From File dialog (900).
class ImportDialogModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 900;

  // Starts from the settings kept between runs; `record_types` are the
  // names the Record Type list offers and `clipboard_has_text` whether an
  // empty source can be the clipboard.
  ImportDialogModel(shell::AppState& app, const ImportSettings& settings,
                    std::vector<std::string> record_types,
                    bool clipboard_has_text);
  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return Caption(); }
  static const char* Caption() { return "Import Records From File"; }

  // An option check box: the flag it sets and its caption.
  struct OptionBox {
    uint32_t flag;
    const char* caption;
  };
  // The option check boxes in the dialog's order.
  static std::span<const OptionBox> OptionBoxes();

  // The method list, the conversion list and the open dialogs' filters.
  static std::vector<std::string> MethodNames();
  static std::vector<std::string> ConversionNames();
  std::string SourceFilter() const;

  const ImportSettings& settings() const { return settings_; }
  void SetMethod(ImportMethod method);
  // A chosen source: its encoding is detected for the dialog to show.
  void SetSource(const std::string& source);
  void SetFormatFile(const std::string& path);
  void SetRecordType(const std::string& record_type);
  void SetFlag(uint32_t flag, bool on);
  // As typed; escapes are turned into characters when OK is pressed.
  void SetIgnoreText(const std::string& text);
  // 0 none, 1 DOS to Windows, 2 Macintosh to Windows.
  void SetConversion(int conversion);
  int conversion() const;

  const std::vector<std::string>& record_types() const { return record_types_; }
  std::string SourceText() const;  // the name, or the clipboard's note
  std::string FormatFileText() const;
  // What was found in the chosen source, none before one is chosen or when
  // it cannot be read.
  std::optional<TextSource::Encoding> source_encoding() const {
    return encoding_;
  }

  bool FormatGroupEnabled() const;
  bool RecordTypeEnabled() const;
  bool AutoFieldsEnabled() const;
  // The field names line serves the comma and tab separated methods only.
  bool FieldNamesLineEnabled() const;
  // Whether the check box of `flag` is enabled for the chosen method.
  bool OptionEnabled(uint32_t flag) const;
  bool OkEnabled() const;

  // Takes the controls into the settings, the scramble flag cleared; false
  // while OK is disabled.
  bool Ok();

 private:
  shell::AppState& app_;
  ImportSettings settings_;
  std::vector<std::string> record_types_;
  std::string ignore_text_;
  bool clipboard_has_text_;
  std::optional<TextSource::Encoding> encoding_;
};

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_IMPORT_DIALOG_H_
