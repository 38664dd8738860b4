/*
 * Lays out the import dialog over an ImportDialogModel and runs it modally. The method, record
 * type, options and conversion are set from the model before their signals are connected, so
 * filling them sends nothing back. After that the handlers write each change straight to the
 * model, and those for the method, the files and the record type call refresh to read the texts
 * and enabled states again. Cancel takes none of these writes back.
 */
#include "app/import_dialog_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/dialog_parts.h"
#include "app/file_dialog_view.h"
#include "app/text.h"
#include "transfer/import_dialog.h"

namespace lexora::app {
bool RunImportDialog(transfer::ImportDialogModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.Caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  QComboBox* method =
      ListOf(transfer::ImportDialogModel::MethodNames(), &dialog);
  // The index is the enum's value, here and in the handler below, so MethodNames() must list the
  // names in ImportMethod order: the third name stands for value 2.
  method->setCurrentIndex(static_cast<int>(model.settings().method));
  form->addRow(QObject::tr("&Method:"), method);

  auto* source_button = new QPushButton(QObject::tr("Fr&om File..."), &dialog);
  auto* source = new QLabel(&dialog);
  auto* source_row = new QHBoxLayout;
  source_row->addWidget(source_button);
  source_row->addWidget(source, 1);
  form->addRow(QObject::tr("Source:"), source_row);

  auto* format_button =
      new QPushButton(QObject::tr("Format &File..."), &dialog);
  auto* format = new QLabel(&dialog);
  auto* format_row = new QHBoxLayout;
  format_row->addWidget(format_button);
  format_row->addWidget(format, 1);
  form->addRow(QObject::tr("Format:"), format_row);

  QComboBox* record_type = ListOf(model.record_types(), &dialog);
  record_type->setCurrentText(ToQt(model.settings().record_type));
  form->addRow(QObject::tr("&Record Type:"), record_type);

  auto* options = new QGroupBox(QObject::tr("Options"), &dialog);
  auto* options_layout = new QVBoxLayout(options);
  std::vector<std::pair<uint32_t, QCheckBox*>> boxes;
  for (const auto& option : transfer::ImportDialogModel::OptionBoxes()) {
    auto* box = new QCheckBox(QString::fromLatin1(option.caption), options);
    // Each option is tested as a bit: with flags 5, an option of flag 4 is checked and one of flag
    // 2 is not.
    box->setChecked((model.settings().flags & option.flag) != 0);
    options_layout->addWidget(box);
    boxes.emplace_back(option.flag, box);
  }
  layout->addWidget(options);

  auto* form2 = new QFormLayout;
  auto* ignore = new QLineEdit(&dialog);
  form2->addRow(QObject::tr("&Ignore Characters:"), ignore);
  QComboBox* conversion =
      ListOf(transfer::ImportDialogModel::ConversionNames(), &dialog);
  conversion->setCurrentIndex(model.conversion());
  form2->addRow(QObject::tr("&Character Conversion:"), conversion);
  layout->addLayout(form2);

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

  // Every change goes to the model, and every control shows it again.
  auto refresh = [&] {
    // Only label texts and enabled states are set here. Selections and checks stay as the person
    // left them, so refresh sets off none of the handlers below.
    source->setText(ToQt(model.SourceText()));
    format->setText(ToQt(model.FormatFileText()));
    format_button->setEnabled(model.FormatGroupEnabled());
    format->setEnabled(model.FormatGroupEnabled());
    record_type->setEnabled(model.RecordTypeEnabled());
    for (const auto& [flag, box] : boxes) {
      box->setEnabled(model.OptionEnabled(flag));
    }
    ok->setEnabled(model.OkEnabled());
  };
  // activated comes only from a choice by the person, also when the same entry is picked again.
  QObject::connect(method, &QComboBox::activated, &dialog, [&](int index) {
    model.SetMethod(static_cast<transfer::ImportMethod>(index));
    refresh();
  });
  QObject::connect(source_button, &QPushButton::clicked, &dialog, [&] {
    std::string chosen = AskFile(&dialog, "Open Import Source File",
                                 model.SourceFilter(), "", false);
    // An empty answer keeps the source chosen before.
    if (!chosen.empty()) model.SetSource(chosen);
    refresh();
  });
  QObject::connect(format_button, &QPushButton::clicked, &dialog, [&] {
    std::string chosen = AskFile(&dialog, "Open Import Format File",
                                 "Import Format (.imp)|*.imp|", "imp", false);
    if (!chosen.empty()) model.SetFormatFile(chosen);
    refresh();
  });
  // Unlike activated, this signal also comes from a change made in code, which is why
  // setCurrentText above runs before it is connected.
  QObject::connect(record_type, &QComboBox::currentTextChanged, &dialog,
                   [&](const QString& text) {
                     model.SetRecordType(FromQt(text));
                     refresh();
                   });
  for (const auto& [flag, box] : boxes) {
    // A plain copy, as a lambda could not capture a structured binding before C++20. Captured by
    // value, it is still there when the loop is over.
    uint32_t bit = flag;
    QObject::connect(box, &QCheckBox::toggled, &dialog,
                     [&model, bit](bool on) { model.SetFlag(bit, on); });
  }
  QObject::connect(
      ignore, &QLineEdit::textChanged, &dialog,
      [&](const QString& text) { model.SetIgnoreText(FromQt(text)); });
  QObject::connect(conversion, &QComboBox::activated, &dialog,
                   [&](int index) { model.SetConversion(index); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    // When model.Ok() gives false the dialog stays open, with the controls as they are.
    if (model.Ok()) dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog,
                   &QDialog::reject);
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
