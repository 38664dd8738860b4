/*
 * Holds the state behind the import dialog: a working copy of the settings that the setters
 * change, and the texts, lists and enabled states derived from it. Most setters announce the
 * change so that the view can refresh. The typed ignore characters stay apart until Ok, which has
 * to succeed before the caller takes the settings.
 */
#include "transfer/import_dialog.h"

#include <memory>
#include <utility>

#include "shell/app_state.h"
#include "transfer/import_readers.h"

namespace lexora::transfer {
namespace {

// A '|' ends an item, so a closing one adds no empty item: "a|b|" gives two items. Two in a row do
// give an empty one between them.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> items;
  size_t begin = 0;
  while (begin < list.size()) {
    size_t end = list.find('|', begin);
    if (end == std::string_view::npos) end = list.size();
    items.emplace_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  return items;
}

// In the order of their flags.
constexpr ImportDialogModel::OptionBox kOptionBoxes[] = {
    {kImportStripLeading, "Strip Leading Blanks"},
    {kImportMinimize, "Minimize During Import"},
    {kImportIgnoreBlankFields, "Ignore Blank Fields"},
    {kImportStripTrailing, "Strip Trailing Blanks"},
    {kImportJoinLines, "Ignore Single Line Breaks"},
    {kImportNoAutoFields, "Ignore Auto Create Fields"},
    {kImportFieldNamesLine, "First Line Holds Field Names"},
};

}  // namespace

// The span refers to a constant table that lasts as long as the program, so callers may keep it.
std::span<const ImportDialogModel::OptionBox> ImportDialogModel::OptionBoxes() {
  return kOptionBoxes;
}

ImportDialogModel::ImportDialogModel(shell::AppState& app,
                                     const ImportSettings& settings,
                                     std::vector<std::string> record_types,
                                     bool clipboard_has_text)
    : app_(app),
      settings_(settings),
      record_types_(std::move(record_types)),
      ignore_text_(settings.ignore_chars),
      clipboard_has_text_(clipboard_has_text) {
  if (settings_.record_type.empty()) settings_.record_type = "Default";
}

std::vector<std::string> ImportDialogModel::MethodNames() {
  return SplitList(
      "Lexora Natural|Lexora Database|Inflected (Tagged)|Non-inflected|"
      "DBF File|Files As Records|Comma Separated|Tab Separated|Simple|"
      "BibTeX|RIS|");
}

// The positions in this list are the numbers that SetConversion takes and conversion() returns.
std::vector<std::string> ImportDialogModel::ConversionNames() {
  return SplitList("(None)|DOS to Windows|Macintosh to Windows|");
}

// The filter is made of pairs, a caption and its patterns, each part ended by '|'. The pair for
// all files closes the list for every method.
std::string ImportDialogModel::SourceFilter() const {
  std::string filter;
  if (settings_.method == ImportMethod::kDatabase) {
    filter = "Lexora Databases (.tex)|*.tex|";
  } else if (settings_.method == ImportMethod::kDbase) {
    filter = "dBASE Database (.dbf)|*.dbf|";
  } else if (settings_.method == ImportMethod::kBibtex) {
    filter = "BibTeX (.bib)|*.bib|";
  } else if (settings_.method == ImportMethod::kRis) {
    filter = "RIS (.ris)|*.ris|";
  } else {
    filter =
        "Text Only (.txt)|*.txt;*.tx_|Windows Write (.wri)|*.wri;*.wr_|"
        "Word 2 Full Save (.doc)|*.doc;*.do_|";
  }
  return filter + "All Files (*.*)|*.*|";
}

void ImportDialogModel::SetMethod(ImportMethod method) {
  settings_.method = method;
  NotifyChanged();
}

void ImportDialogModel::SetSource(const std::string& source) {
  settings_.source = source;
  // Forgotten first, so that a source that cannot be read does not go on showing the encoding of
  // the one before.
  encoding_.reset();
  std::vector<std::string> files = SelectedFiles(source);
  if (!files.empty()) {
    // Reading a file that is not text shows its message when it is opened
    // for the import; here it only leaves the encoding unknown.
    int16_t saved = app_.messages.quiet_level;
    // The level is raised only around the open and then set back to the saved value. Of several
    // selected files the first alone is examined.
    ++app_.messages.quiet_level;
    std::unique_ptr<TextSource> text = TextSource::Open(app_, files.front());
    app_.messages.quiet_level = saved;
    if (text != nullptr) encoding_ = text->encoding();
  }
  NotifyChanged();
}

void ImportDialogModel::SetFormatFile(const std::string& path) {
  settings_.format_file = path;
  NotifyChanged();
}

void ImportDialogModel::SetRecordType(const std::string& record_type) {
  settings_.record_type = record_type;
  NotifyChanged();
}

void ImportDialogModel::SetFlag(uint32_t flag, bool on) {
  if (on) {
    settings_.flags |= flag;
  } else {
    settings_.flags &= ~flag;
  }
  NotifyChanged();
}

// Sends no change notice: no enabled state or shown text here depends on what is typed, and the
// settings get it only in Ok.
void ImportDialogModel::SetIgnoreText(const std::string& text) {
  ignore_text_ = text;
}

void ImportDialogModel::SetConversion(int conversion) {
  // Both bits are cleared first, so at most one conversion is set afterwards; 0 leaves neither.
  settings_.flags &= ~(kImportDosToWindows | kImportMacToWindows);
  if (conversion == 1) settings_.flags |= kImportDosToWindows;
  if (conversion == 2) settings_.flags |= kImportMacToWindows;
  NotifyChanged();
}

// Should the starting settings carry both bits, DOS to Windows is the one shown.
int ImportDialogModel::conversion() const {
  if (settings_.flags & kImportDosToWindows) return 1;
  if (settings_.flags & kImportMacToWindows) return 2;
  return 0;
}

std::string ImportDialogModel::SourceText() const {
  if (settings_.source.empty()) {
    return "(None Selected - Import from Clipboard)";
  }
  return settings_.source;
}

std::string ImportDialogModel::FormatFileText() const {
  return settings_.format_file.empty() ? "(None Selected)"
                                       : settings_.format_file;
}

bool ImportDialogModel::FormatGroupEnabled() const {
  return MethodTakesFormatFile(settings_.method);
}

bool ImportDialogModel::RecordTypeEnabled() const {
  return MethodTakesRecordType(settings_.method);
}

bool ImportDialogModel::AutoFieldsEnabled() const {
  return settings_.method != ImportMethod::kNatural &&
         settings_.method != ImportMethod::kDatabase;
}

bool ImportDialogModel::FieldNamesLineEnabled() const {
  return settings_.method == ImportMethod::kCommaSeparated ||
         settings_.method == ImportMethod::kTabSeparated;
}

// Governs the check box alone. Disabling a box does not clear its flag, so a choice survives
// switching to another method and back.
bool ImportDialogModel::OptionEnabled(uint32_t flag) const {
  if (flag == kImportNoAutoFields) return AutoFieldsEnabled();
  if (flag == kImportFieldNamesLine) return FieldNamesLineEnabled();
  return true;
}

bool ImportDialogModel::OkEnabled() const {
  if (settings_.source.empty()) {
    // An empty source means the clipboard, which cannot serve the dBASE method. Whether it holds
    // text was determined when the dialog was made and is not looked up again.
    return clipboard_has_text_ && settings_.method != ImportMethod::kDbase;
  }
  return !FormatGroupEnabled() || !settings_.format_file.empty();
}

// Refusal leaves the settings untouched. Until this succeeds, settings() still has the ignore
// characters the dialog started with, so ImportCommand calls it before reading them.
bool ImportDialogModel::Ok() {
  if (!OkEnabled()) return false;
  settings_.ignore_chars = IgnoreCharsFromText(ignore_text_);
  // No check box stands for this flag, so one carried over in the starting settings could be
  // neither seen nor turned off.
  settings_.flags &= ~kImportScrambled;
  return true;
}

}  // namespace lexora::transfer
