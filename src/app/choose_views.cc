/*
 * Runs three modal dialogs in which the person picks or types a name or a field. Each function
 * builds its widgets from a model, wires changes back to it and returns whether OK ended the
 * dialog. The model is written as the person edits and not only on OK, so after Cancel it may hold
 * changed text. Widgets are filled before they are connected, except that the field list selects
 * its first row afterwards, on purpose.
 */
#include "app/choose_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "records/choose_dialogs.h"
#include "records/record_name.h"

namespace lexora::app {
namespace {

// The longest name the system keeps.
constexpr int kMaxName = 31;

}  // namespace

bool RunChooseName(records::ChooseNameModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* names = new QComboBox(&dialog);
  names->setEditable(true);
  // Enter in the edit field would otherwise add the typed text to the list, and the indices handed
  // to Choose would no longer match the model's names.
  names->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& name : model.names()) names->addItem(ToQt(name));
  // Adding the first item makes it current and puts its text in the edit field, so the model's own
  // text has to be set after the list is filled.
  names->setEditText(ToQt(model.text()));
  names->lineEdit()->setMaxLength(kMaxName);
  names->setMinimumWidth(names->fontMetrics().averageCharWidth() *
                         (kMaxName + 4));
  names->lineEdit()->selectAll();
  auto* label = new QLabel(QObject::tr("&Name:"), &dialog);
  label->setBuddy(names);
  layout->addWidget(label);
  layout->addWidget(names);
  layout->addWidget(OkCancelButtons(dialog, &model));
  // Picking an item that differs from the edit text calls SetText too, before Choose.
  QObject::connect(names, &QComboBox::activated, &dialog,
                   [&model](int index) { model.Choose(index); });
  QObject::connect(
      names, &QComboBox::editTextChanged, &dialog,
      [&model](const QString& text) { model.SetText(FromQt(text)); });
  return dialog.exec() == QDialog::Accepted;
}

bool RunChooseField(records::ChooseFieldModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  for (const std::string& name : model.names()) list->addItem(ToQt(name));
  auto* label = new QLabel(QObject::tr("&Fields:"), &dialog);
  label->setBuddy(list);
  auto* typed = new QLineEdit(ToQt(model.text()), &dialog);
  auto* typed_label =
      new QLabel(QObject::tr("Or a field &reference:"), &dialog);
  typed_label->setBuddy(typed);
  layout->addWidget(label);
  layout->addWidget(list);
  layout->addWidget(typed_label);
  layout->addWidget(typed);
  layout->addWidget(OkCancelButtons(dialog, &model));
  QObject::connect(list, &QListWidget::currentRowChanged, &dialog,
                   [&model](int row) { model.Select(row); });
  // The first press of the double click has already made the row current and told the model, so
  // accepting is enough.
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                   [&dialog] { dialog.accept(); });
  QObject::connect(
      typed, &QLineEdit::textChanged, &dialog,
      [&model](const QString& text) { model.SetText(FromQt(text)); });
  // The connection is already in place here, so selecting the first row tells the model as well.
  // With no names nothing is selected and Select is not called.
  if (!model.names().empty()) list->setCurrentRow(0);
  return dialog.exec() == QDialog::Accepted;
}

bool RunRecordName(records::RecordNameModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* name = new QLineEdit(ToQt(model.name()), &dialog);
  name->setMaxLength(kMaxName);
  name->setMinimumWidth(name->fontMetrics().averageCharWidth() *
                        (kMaxName + 4));
  auto* label = new QLabel(QObject::tr("&Name:"), &dialog);
  label->setBuddy(name);
  auto* make_up = new QPushButton(QObject::tr("Neologi&ze"), &dialog);
  auto* automatic = new QCheckBox(
      QObject::tr("&Automatically Neologize New Records"), &dialog);
  automatic->setChecked(model.autoneologize());
  layout->addWidget(label);
  auto* row = new QHBoxLayout;
  row->addWidget(name, 1);
  row->addWidget(make_up);
  layout->addLayout(row);
  layout->addWidget(automatic);
  layout->addWidget(OkCancelButtons(dialog));
  QObject::connect(
      name, &QLineEdit::textChanged, &dialog,
      [&model](const QString& text) { model.SetName(FromQt(text)); });
  // A made-up name that differs from the text in the edit field fires textChanged, so the model
  // also gets it through SetName, cut to 31 characters if it is longer.
  QObject::connect(make_up, &QPushButton::clicked, &dialog, [&model, name] {
    model.Neologize();
    name->setText(ToQt(model.name()));
  });
  QObject::connect(automatic, &QCheckBox::toggled, &dialog,
                   [&model](bool on) { model.SetAutoneologize(on); });
  name->selectAll();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
