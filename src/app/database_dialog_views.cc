#include "app/database_dialog_views.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "engine/change_password_model.h"
#include "engine/undelete_model.h"

namespace lexora::app {

bool RunChangePassword(engine::ChangePasswordModel& model, QWidget* parent) {
  using M = engine::ChangePasswordModel;
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(M::Caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  auto refresh = [&model, ok] { ok->setEnabled(model.OkEnabled()); };
  for (int control : {M::kOldPassword, M::kNewPassword, M::kVerifyPassword}) {
    auto* edit = new QLineEdit(&dialog);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(11);
    auto* label = new QLabel(QString::fromLatin1(M::Label(control)), &dialog);
    label->setBuddy(edit);
    form->addRow(label, edit);
    if (control == model.initial_focus()) edit->setFocus();
    QObject::connect(edit, &QLineEdit::textChanged, &dialog,
                     [&model, control, refresh](const QString& text) {
                       model.SetText(control, FromQt(text));
                       refresh();
                     });
  }
  for (int control : {M::kVerifyWhenOpening, M::kAllowChanges}) {
    auto* box = new QCheckBox(QString::fromLatin1(M::Label(control)), &dialog);
    box->setChecked(model.checked(control));
    layout->addWidget(box);
    QObject::connect(
        box, &QCheckBox::toggled, &dialog,
        [&model, control](bool on) { model.SetChecked(control, on); });
  }
  layout->addWidget(buttons);
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

bool RunUndelete(engine::UndeleteModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.Caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  for (const auto& item : model.items()) list->addItem(ToQt(item.text));
  list->setMinimumWidth(list->fontMetrics().averageCharWidth() * 60);
  auto* label = new QLabel(QObject::tr("&Deleted records:"), &dialog);
  label->setBuddy(list);
  layout->addWidget(label);
  layout->addWidget(list);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(model.OkEnabled());
  layout->addWidget(buttons);
  QObject::connect(list, &QListWidget::currentRowChanged, &dialog,
                   [&model](int row) { model.Select(row); });
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                   [&dialog] { dialog.accept(); });
  if (!model.items().empty()) list->setCurrentRow(model.selected());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
