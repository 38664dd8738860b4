#include "app/file_dialog_view.h"

#include <QFileDialog>

#include "app/text.h"
#include "commands/file_dialog.h"

namespace lexora::app {

QStringList QtNameFilters(std::string_view filter) {
  QStringList filters;
  size_t at = 0;
  while (at < filter.size()) {
    size_t bar = filter.find('|', at);
    if (bar == std::string_view::npos) break;
    size_t end = filter.find('|', bar + 1);
    if (end == std::string_view::npos) end = filter.size();
    QString name = ToQt(filter.substr(at, bar - at)).trimmed();
    QString patterns = ToQt(filter.substr(bar + 1, end - bar - 1));
    at = end + 1;
    if (name.isEmpty()) continue;
    // The name's own "(.tex)" gives way to the patterns Qt shows.
    int paren = name.lastIndexOf(" (");
    if (paren > 0 && name.endsWith(')')) name.truncate(paren);
    filters << name + " (" + patterns.replace(';', ' ') + ")";
  }
  return filters;
}

bool RunFileDialog(commands::FileDialogModel& model, QWidget* parent) {
  QFileDialog dialog(parent, ToQt(model.title));
  bool saving = model.kind() == commands::FileDialogModel::Kind::kSave;
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave
                              : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The commands ask their own question about a file that exists.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = QtNameFilters(model.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!model.default_extension.empty()) {
    dialog.setDefaultSuffix(ToQt(model.default_extension));
  }
  if (!model.path.empty()) dialog.selectFile(ToQt(model.path));
  if (dialog.exec() != QDialog::Accepted) return false;
  QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  model.path = FromQt(chosen.front());
  model.read_only = false;
  return true;
}

}  // namespace lexora::app
