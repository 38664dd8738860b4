#include "app/print_dialog_view.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "app/dialog_parts.h"
#include "app/file_dialog_view.h"
#include "app/text.h"
#include "print/print_dialog.h"
#include "print/print_job.h"
#include "print/print_messages.h"
#include "shell/string_table.h"

namespace lexora::app {

namespace {

std::string Text(unsigned id) {
  return std::string(shell::LoadString(id).value_or(""));
}

}  // namespace

bool RunPrintDialog(print::PrintDialog& model, QWidget* parent) {
  using print::PrintDialog;
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);

  auto* what = new QGroupBox(QObject::tr("Print"), &dialog);
  auto* grid = new QGridLayout(what);
  auto* choices = new QButtonGroup(what);
  const std::pair<int, const char*> kWhat[] = {
      {print::kPrintCurrent, "&Current Record"},
      {print::kPrintHitList, "Hit &List"},
      {print::kPrintAll, "&All Records"},
      {print::kPrintRange, "Hit List &Range:"}};
  int row = 0;
  for (const auto& [id, text] : kWhat) {
    auto* button = new QRadioButton(QString::fromLatin1(text), what);
    button->setChecked(model.what() == id);
    choices->addButton(button, id);
    grid->addWidget(button, row++, 0);
  }
  auto* from = new QSpinBox(what);
  auto* to = new QSpinBox(what);
  for (QSpinBox* box : {from, to}) box->setRange(1, 0x7FFFFFFF);
  from->setValue(static_cast<int>(model.from()));
  to->setValue(static_cast<int>(model.to()));
  auto* range = new QHBoxLayout;
  auto* from_label = new QLabel(QObject::tr("Fro&m:"), what);
  from_label->setBuddy(from);
  auto* to_label = new QLabel(QObject::tr("&To:"), what);
  to_label->setBuddy(to);
  range->addWidget(from_label);
  range->addWidget(from);
  range->addWidget(to_label);
  range->addWidget(to);
  grid->addLayout(range, row - 1, 1);
  layout->addWidget(what);

  auto* printer_row = new QHBoxLayout;
  auto* printer = new QLabel(&dialog);
  auto* setup = new QPushButton(QObject::tr("&Setup..."), &dialog);
  printer_row->addWidget(new QLabel(QObject::tr("Printer:"), &dialog));
  printer_row->addWidget(printer, 1);
  printer_row->addWidget(setup);
  layout->addLayout(printer_row);

  auto* format_row = new QHBoxLayout;
  auto* format = new QLabel(&dialog);
  auto* file = new QPushButton(QObject::tr("&File..."), &dialog);
  auto* edit = new QPushButton(QObject::tr("&Edit..."), &dialog);
  format_row->addWidget(new QLabel(QObject::tr("Format:"), &dialog));
  format_row->addWidget(format, 1);
  format_row->addWidget(file);
  format_row->addWidget(edit);
  layout->addLayout(format_row);

  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

  auto refresh = [&] {
    from->setEnabled(model.range_enabled());
    to->setEnabled(model.range_enabled());
    printer->setText(ToQt(model.printer_text()));
    format->setText(ToQt(model.format_text()));
    edit->setEnabled(model.edit_enabled());
    ok->setEnabled(model.ok_enabled());
  };
  QObject::connect(choices, &QButtonGroup::idClicked, &dialog, [&](int id) {
    model.SetWhat(id);
    refresh();
  });
  QObject::connect(from, &QSpinBox::valueChanged, &dialog,
                   [&](int value) { model.SetFrom(value); });
  QObject::connect(to, &QSpinBox::valueChanged, &dialog,
                   [&](int value) { model.SetTo(value); });
  QObject::connect(setup, &QPushButton::clicked, &dialog, [&] {
    model.Setup();
    refresh();
  });
  QObject::connect(file, &QPushButton::clicked, &dialog, [&] {
    std::string chosen = AskFile(
        &dialog, Text(print::kTextOpenPrintFormatTitle),
        Text(print::kTextPrintFormatFilter),
        Text(print::kTextPrintFormatExtension), false, model.format_file());
    if (!chosen.empty()) model.SetFormatFile(chosen);
    refresh();
  });
  QObject::connect(edit, &QPushButton::clicked, &dialog, [&] { model.Edit(); });
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
