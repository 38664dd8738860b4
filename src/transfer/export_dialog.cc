/*
 * Holds the state behind the Export dialog and turns it back into export settings. The constructor
 * splits the flag word into separate fields, the setters change them while the dialog runs, and
 * Result puts the word together again. RunExportDialog starts from the last export's settings and
 * hands out and remembers new ones only when the dialog is accepted.
 */
#include "transfer/export_dialog.h"

#include <algorithm>
#include <utility>

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"
#include "transfer/export_format_editor.h"

namespace lexora::transfer {

namespace {

// The flags that have a field of their own in the dialog. A flag missing here would also travel in
// other_flags_, and Result could then not clear it.
constexpr uint32_t kDialogFlags = kExportWindowsToDos | kExportWindowsToMac |
                                  kExportUncollated |
                                  kExportSuppressBlankLines | kExportUtf8;

// The items of a choice list text "A|B|C|".
std::vector<std::string> SplitChoices(const std::string& text) {
  // A final bar adds no item, but two bars together do: "A||B|" gives "A", an empty item and "B".
  std::vector<std::string> items;
  size_t start = 0;
  while (start < text.size()) {
    size_t bar = text.find('|', start);
    if (bar == std::string::npos) bar = text.size();
    items.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  return items;
}

}  // namespace

// Should both conversion flags be set, DOS wins, and Result then gives back that one alone.
ExportDialog::ExportDialog(const ExportSettings& settings, long hit_list_length)
    : what_(settings.what),
      from_(settings.from),
      to_(settings.to),
      method_(settings.method),
      output_(settings.output),
      format_file_(settings.format_file),
      copies_(std::max(1L, settings.copies)),
      collate_(settings.collated()),
      suppress_blank_lines_((settings.flags & kExportSuppressBlankLines) != 0),
      conversion_((settings.flags & kExportWindowsToDos) != 0
                      ? ExportConversion::kToDos
                  : (settings.flags & kExportWindowsToMac) != 0
                      ? ExportConversion::kToMac
                      : ExportConversion::kNone),
      utf8_((settings.flags & kExportUtf8) != 0),
      other_flags_(settings.flags & ~kDialogFlags),
      methods_(SplitChoices(std::string(
          shell::LoadString(shell::kTextExportMethods).value_or("")))),
      conversions_(SplitChoices(std::string(
          shell::LoadString(shell::kTextExportConversions).value_or("")))) {
  // The whole hit list replaces the remembered range, whose numbers may not fit this list; without
  // a hit list the remembered range stays.
  if (hit_list_length > 0) {
    from_ = 1;
    to_ = hit_list_length;
  }
}

void ExportDialog::SetWhat(int what) {
  if (what < kExportCurrent || what > kExportRange) return;
  what_ = what;
  NotifyChanged();
}

void ExportDialog::SetMethod(ExportMethod method) {
  method_ = method;
  NotifyChanged();
}

std::string ExportDialog::output_text() const {
  return output_.empty() ? std::string(kClipboardText) : output_;
}

void ExportDialog::SetOutput(std::string path) {
  output_ = std::move(path);
  NotifyChanged();
}

void ExportDialog::SetFormatFile(std::string path) {
  format_file_ = std::move(path);
  NotifyChanged();
}

void ExportDialog::Edit() {
  // The handler is tested too, since calling an empty std::function throws.
  if (edit_enabled() && edit_handler_) edit_handler_(format_file_);
}

ExportSettings ExportDialog::Result() const {
  ExportSettings settings;
  settings.what = what_;
  settings.from = from_;
  settings.to = to_;
  settings.method = method_;
  settings.output = output_;
  settings.format_file = format_file_;
  // SetCopies takes any number, so the lower limit of 1 is applied again here.
  settings.copies = std::max(1L, copies_);
  uint32_t flags = other_flags_;
  if (!collate_) flags |= kExportUncollated;
  if (suppress_blank_lines_) flags |= kExportSuppressBlankLines;
  if (conversion_ == ExportConversion::kToDos) flags |= kExportWindowsToDos;
  if (conversion_ == ExportConversion::kToMac) flags |= kExportWindowsToMac;
  if (utf8_) flags |= kExportUtf8;
  settings.flags = flags;
  return settings;
}

bool RunExportDialog(shell::AppState& app, ExportSettings* settings) {
  if (app.platform.ui == nullptr || app.active_database == nullptr) {
    return false;
  }
  ExportDialog dialog(LastExportSettings(app),
                      static_cast<long>(app.active_database->hit_list.count()));
  dialog.set_edit_handler([&app](const std::string& format_file) {
    OpenExportFormatEditor(app, format_file);
  });
  // A Formatted export without a format file is refused even when the view reports OK; *settings
  // and the remembered settings then stay as they were.
  if (!app.platform.ui->RunDialog(dialog) || !dialog.ok_enabled()) {
    return false;
  }
  *settings = dialog.Result();
  RememberExportSettings(app, *settings);
  return true;
}

}  // namespace lexora::transfer
