/*
 * Asks for one file path with a Qt file dialog. RunFileDialog hands a command's model to AskFile
 * and writes back only an accepted choice; AskFile turns the filter text into Qt's form through
 * QtNameFilters and sets up the dialog. The Read Only box is known by its object name alone, which
 * ties its creation in AskFile to the lookup in ReadOnlyBox.
 */
#include "app/file_dialog_view.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>

#include "app/text.h"
#include "commands/file_dialog.h"

namespace lexora::app {

// Example: "TeX (.tex)|*.tex;*.ltx" gives "TeX (*.tex *.ltx)". A last name with no bar after it is
// dropped, and so is a pair whose name is empty or blank.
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

namespace {

constexpr char kReadOnlyBoxName[] = "lexora_read_only";

}  // namespace

QCheckBox* ReadOnlyBox(QFileDialog& dialog) {
  return dialog.findChild<QCheckBox*>(kReadOnlyBoxName);
}

std::string AskFile(QWidget* parent, std::string_view title,
                    std::string_view filter, std::string_view extension,
                    bool saving, std::string_view start, bool* read_only) {
  QFileDialog dialog(parent, ToQt(title));
  if (read_only != nullptr) {
    // The desktop's own dialog takes no extra controls; Qt's does, below
    // its file type list.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* box = new QCheckBox(QObject::tr("&Read Only"), &dialog);
    box->setObjectName(kReadOnlyBoxName);
    box->setChecked(*read_only);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      // Row rowCount() is the first free one, and a column span of -1 stretches the box to the
      // grid's right edge.
      grid->addWidget(box, grid->rowCount(), 0, 1, -1);
    } else {
      dialog.layout()->addWidget(box);
    }
  }
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave
                              : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = QtNameFilters(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!extension.empty()) dialog.setDefaultSuffix(ToQt(extension));
  if (!start.empty()) dialog.selectFile(ToQt(start));
  if (dialog.exec() != QDialog::Accepted) return std::string();
  QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::string();
  // Reached only with a file chosen, so cancelling leaves the caller's flag as it was.
  if (read_only != nullptr) *read_only = ReadOnlyBox(dialog)->isChecked();
  return FromQt(chosen.front());
}

bool RunFileDialog(commands::FileDialogModel& model, QWidget* parent) {
  bool read_only = model.read_only;
  std::string path =
      AskFile(parent, model.title, model.filter, model.default_extension,
              model.kind() == commands::FileDialogModel::Kind::kSave,
              model.path, model.show_read_only_box ? &read_only : nullptr);
  if (path.empty()) return false;
  model.path = path;
  // Without the box the flag ends up false, whatever the model held before.
  model.read_only = model.show_read_only_box && read_only;
  return true;
}

}  // namespace lexora::app
