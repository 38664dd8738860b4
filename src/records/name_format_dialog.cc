/*
 * Lets the user pick a line of the names list as the NameFormat setting. The run function splits
 * the list's block into lines, hands them to the dialog model with the current setting, and copies
 * the model's selection back after OK.
 */
#include "records/name_format_dialog.h"

#include <utility>

#include "shell/app_state.h"

namespace lexora::records {

ChooseNameFormatDialog::ChooseNameFormatDialog(std::vector<std::string> lines,
                                               bool loaded, int chosen)
    : lines_(std::move(lines)), loaded_(loaded) {
  Select(chosen);
}

void ChooseNameFormatDialog::Select(int line) {
  bool inside = line >= 0 && static_cast<size_t>(line) < lines_.size();
  // Keeps selected_ either -1 or a valid index into lines_, even when the stored setting points
  // past a shorter list.
  selected_ = inside ? line : -1;
  NotifyChanged();
}

bool ChooseNameFormatDialog::DoubleClick(int line) {
  if (!loaded_ || line < 0 || static_cast<size_t>(line) >= lines_.size())
    return false;
  Select(line);
  return true;
}

void RunChooseNameFormatDialog(shell::AppState& app) {
  if (app.platform.ui == nullptr) return;
  std::vector<std::string> lines;
  const auto& names = app.word_lists.names;
  if (names.has_value()) {
    const std::string& block = names->block;
    // Lines end in a zero byte and an empty line ends the list, so "a", 0, "b", 0, 0 gives two
    // lines.
    size_t at = 0;
    while (at < block.size()) {
      size_t end = block.find('\0', at);
      if (end == std::string::npos) end = block.size();
      if (end == at) break;
      lines.push_back(block.substr(at, end - at));
      at = end + 1;
    }
  }
  ChooseNameFormatDialog dialog(std::move(lines), names.has_value(),
                                app.settings.name_format);
  if (app.platform.ui->RunDialog(dialog) && dialog.ok_enabled()) {
    app.settings.name_format = static_cast<int16_t>(dialog.NameFormat());
  }
}

}  // namespace lexora::records
