/*
 * Builds the dialling dialog over a model and runs it until it is closed. Each widget is filled
 * from the model first and connected afterwards, so filling them writes nothing back. From then on
 * every edit goes straight to the model, so after Cancel the model already holds what was typed,
 * and only the return value tells the two endings apart.
 */
#include "app/autodial_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "automation/autodial.h"

namespace lexora::app {

bool RunAutodial(automation::AutodialModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* number = new QLineEdit(ToQt(model.number()), &dialog);
  number->setMaxLength(static_cast<int>(automation::kMaxDialNumber));
  auto* prefix = new QLineEdit(ToQt(model.prefix()), &dialog);
  prefix->setMaxLength(static_cast<int>(automation::kMaxDialPrefix));
  form->addRow(QObject::tr("&Number:"), number);
  form->addRow(QObject::tr("P&refix:"), prefix);
  layout->addLayout(form);
  auto* use_prefix = new QCheckBox(QObject::tr("&Use prefix"), &dialog);
  use_prefix->setChecked(model.use_prefix());
  layout->addWidget(use_prefix);

  auto* row = new QHBoxLayout;
  auto* dialling = new QGroupBox(QObject::tr("Dialling"), &dialog);
  auto* dial_column = new QVBoxLayout(dialling);
  // Tone and pulse exclude one another because they share a parent and are in no button group; the
  // ports do so through theirs.
  auto* tone = new QRadioButton(QObject::tr("&Tone"), dialling);
  auto* pulse = new QRadioButton(QObject::tr("Pu&lse"), dialling);
  (model.pulse() ? pulse : tone)->setChecked(true);
  dial_column->addWidget(tone);
  dial_column->addWidget(pulse);
  auto* ports = new QGroupBox(QObject::tr("Port"), &dialog);
  auto* port_column = new QVBoxLayout(ports);
  // The ids in the group are the port numbers themselves, 1 to 4, so the id from idClicked goes to
  // the model unchanged. A model port outside that range leaves no button checked.
  auto* port_group = new QButtonGroup(&dialog);
  for (int port = 1; port <= 4; ++port) {
    auto* button = new QRadioButton(QObject::tr("COM&%1").arg(port), ports);
    button->setChecked(model.port() == port);
    port_group->addButton(button, port);
    port_column->addWidget(button);
  }
  row->addWidget(dialling);
  row->addWidget(ports);
  layout->addLayout(row);
  layout->addWidget(OkCancelButtons(dialog));

  QObject::connect(
      number, &QLineEdit::textEdited, &dialog,
      [&model](const QString& text) { model.SetNumber(FromQt(text)); });
  QObject::connect(
      prefix, &QLineEdit::textEdited, &dialog,
      [&model](const QString& text) { model.SetPrefix(FromQt(text)); });
  QObject::connect(use_prefix, &QCheckBox::toggled, &dialog,
                   [&model](bool on) { model.SetUsePrefix(on); });
  // Switching between the two radio buttons toggles pulse either way, so this one connection
  // covers tone as well: choosing tone sends false.
  QObject::connect(pulse, &QRadioButton::toggled, &dialog,
                   [&model](bool on) { model.SetPulse(on); });
  QObject::connect(port_group, &QButtonGroup::idClicked, &dialog,
                   [&model](int port) { model.SetPort(port); });
  number->selectAll();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
