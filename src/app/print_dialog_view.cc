/*
 * Builds the print dialog, runs it modally and reports whether it was accepted. The model holds
 * the choices and decides what is enabled; the local `refresh` copies its answers into the
 * widgets, once before the dialog opens and again from the handlers that change the printer or
 * format.
 */
#include "app/print_dialog_view.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "app/dialog_parts.h"
#include "app/file_dialog_view.h"
#include "app/range_choice_group.h"
#include "app/text.h"
#include "print/print_dialog.h"
#include "print/print_job.h"
#include "print/print_messages.h"
#include "shell/string_table.h"

namespace lexora::app {

namespace {

// An id without a string gives an empty text rather than an error.
std::string Text(unsigned id) {
  return std::string(shell::LoadString(id).value_or(""));
}

}  // namespace

bool RunPrintDialog(print::PrintDialog& model, QWidget* parent) {
  using print::PrintDialog;
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);

  // Pairs each print choice with its label, so the order here does not have to follow the values.
  const RangeChoice kWhat[] = {{print::kPrintCurrent, "&Current Record"},
                               {print::kPrintHitList, "Hit &List"},
                               {print::kPrintAll, "&All Records"},
                               {print::kPrintRange, "Hit List &Range:"}};
  RangeChoiceGroup what(QObject::tr("Print"), kWhat, QObject::tr("Fro&m:"),
                        QObject::tr("&To:"), &dialog);
  layout->addWidget(what.box());

  auto* form = new QFormLayout;
  FileRow printer = MakeFileRow({QObject::tr("&Setup...")}, &dialog);
  QPushButton* setup = printer.buttons[0];
  form->addRow(QObject::tr("Printer:"), printer.layout);
  FileRow format =
      MakeFileRow({QObject::tr("&File..."), QObject::tr("&Edit...")}, &dialog);
  // The buttons come in the order of the labels passed to MakeFileRow: 0 is File, 1 is Edit.
  QPushButton* file = format.buttons[0];
  QPushButton* edit = format.buttons[1];
  form->addRow(QObject::tr("Format:"), format.layout);
  layout->addLayout(form);

  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  layout->addWidget(buttons);
  // Taken out of the box so that `refresh` can enable or disable it as the model says.
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

  // Captures locals by reference. This holds because the handlers run only inside exec(), before
  // the function returns.
  auto refresh = [&] {
    what.SetRangeEnabled(model.range_enabled());
    printer.name->setText(ToQt(model.printer_text()));
    format.name->setText(ToQt(model.format_text()));
    edit->setEnabled(model.edit_enabled());
    ok->setEnabled(model.ok_enabled());
  };
  what.Bind(model, refresh);
  QObject::connect(setup, &QPushButton::clicked, &dialog, [&] {
    model.Setup();
    refresh();
  });
  QObject::connect(file, &QPushButton::clicked, &dialog, [&] {
    std::string chosen = AskFile(
        &dialog, Text(print::kTextOpenPrintFormatTitle),
        Text(print::kTextPrintFormatFilter),
        Text(print::kTextPrintFormatExtension), false, model.format_file());
    // An empty answer means that no file was chosen, and the model keeps its present format file.
    if (!chosen.empty()) model.SetFormatFile(chosen);
    refresh();
  });
  QObject::connect(edit, &QPushButton::clicked, &dialog, [&] { model.Edit(); });
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
