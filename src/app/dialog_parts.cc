#include "app/dialog_parts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>

#include "app/text.h"

namespace lexora::app {

QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                   &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog,
                   &QDialog::reject);
  return buttons;
}

QComboBox* ListOf(const std::vector<std::string>& names, QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (const std::string& name : names) list->addItem(ToQt(name));
  return list;
}

}  // namespace lexora::app
