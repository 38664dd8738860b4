/*
 * Runs the export dialog over a model that decides what is allowed. The combos, check boxes and
 * copies get their values from the model once, before their handlers are connected. After that the
 * handlers write each change into the model, and refresh sets which controls are enabled and which
 * output and format names are shown. The model is changed at once, not on OK, so the result only
 * tells whether the dialog was accepted.
 */
#include "app/export_dialog_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/file_dialog_view.h"
#include "app/range_choice_group.h"
#include "app/text.h"
#include "transfer/export_dialog.h"
#include "transfer/export_settings.h"

namespace lexora::app {
bool RunExportDialog(transfer::ExportDialog& model, QWidget* parent) {
  using transfer::ExportDialog;
  QDialog dialog(parent);
  // The format editor that Edit... opens takes input while this stays open.
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setWindowTitle(QString::fromLatin1(model.caption()));
  auto* layout = new QVBoxLayout(&dialog);

  const RangeChoice kWhat[] = {{transfer::kExportCurrent, "&Current Record"},
                               {transfer::kExportHitList, "&Hit List"},
                               {transfer::kExportAll, "&All Records"},
                               {transfer::kExportRange, "Hit List &Range"}};
  RangeChoiceGroup what(QObject::tr("What"), kWhat, QObject::tr("From"),
                        QObject::tr("To"), &dialog);
  layout->addWidget(what.box());

  auto* form = new QFormLayout;
  FileRow output = MakeFileRow(
      {QObject::tr("To F&ile..."), QObject::tr("Clip&board")}, &dialog);
  QPushButton* output_button = output.buttons[0];
  QPushButton* clipboard_button = output.buttons[1];
  form->addRow(QObject::tr("Output:"), output.layout);
  QComboBox* method = ListOf(model.method_names(), &dialog);
  // Enum values double as list indexes here and in the activated handler, so method_names has to
  // keep the order of ExportMethod. The conversion list works the same way.
  method->setCurrentIndex(static_cast<int>(model.method()));
  form->addRow(QObject::tr("&Method:"), method);
  FileRow format =
      MakeFileRow({QObject::tr("&File..."), QObject::tr("&Edit...")}, &dialog);
  QPushButton* format_button = format.buttons[0];
  QPushButton* edit_button = format.buttons[1];
  form->addRow(QObject::tr("Format:"), format.layout);
  auto* copies = new QSpinBox(&dialog);
  // The range comes before the value because a spin box cuts a value to its range, which is 0 to
  // 99 by default: 150 copies would otherwise become 99.
  copies->setRange(1, 9999);
  copies->setValue(static_cast<int>(model.copies()));
  form->addRow(QObject::tr("C&opies:"), copies);
  layout->addLayout(form);

  auto* collate = new QCheckBox(QObject::tr("Co&llate Copies"), &dialog);
  collate->setChecked(model.collate());
  auto* blank = new QCheckBox(QObject::tr("&Suppress Blank Lines"), &dialog);
  blank->setChecked(model.suppress_blank_lines());
  auto* utf8 = new QCheckBox(QObject::tr("&UTF-8 Output File"), &dialog);
  utf8->setChecked(model.utf8());
  QComboBox* conversion = ListOf(model.conversion_names(), &dialog);
  conversion->setCurrentIndex(static_cast<int>(model.conversion()));
  layout->addWidget(collate);
  layout->addWidget(blank);
  layout->addWidget(utf8);
  auto* conversion_form = new QFormLayout;
  conversion_form->addRow(QObject::tr("Character Con&version:"), conversion);
  layout->addLayout(conversion_form);

  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

  // The combos, check boxes and copies change only in whether they are enabled, not in value, so
  // their handlers below are not set off and need no guard flag.
  auto refresh = [&] {
    what.SetRangeEnabled(model.range_enabled());
    output.name->setText(ToQt(model.output_text()));
    format.name->setText(ToQt(model.format_file()));
    format_button->setEnabled(model.format_group_enabled());
    edit_button->setEnabled(model.edit_enabled());
    blank->setEnabled(model.suppress_blank_lines_enabled());
    copies->setEnabled(model.options_enabled());
    collate->setEnabled(model.options_enabled());
    utf8->setEnabled(model.utf8_enabled());
    conversion->setEnabled(model.conversion_enabled());
    ok->setEnabled(model.ok_enabled());
  };
  what.Bind(model, refresh);
  QObject::connect(output_button, &QPushButton::clicked, &dialog, [&] {
    std::string chosen =
        AskFile(&dialog, ExportDialog::kOutputTitle,
                ExportDialog::kOutputFilter, "", true, model.output());
    // An empty result must not reach SetOutput, where an empty name selects the clipboard; the
    // output stays as it was.
    if (!chosen.empty()) model.SetOutput(chosen);
    refresh();
  });
  QObject::connect(clipboard_button, &QPushButton::clicked, &dialog, [&] {
    // The clipboard is passed as an empty output name, and refresh then shows the text the model
    // gives for it.
    model.SetOutput(std::string());
    refresh();
  });
  QObject::connect(method, &QComboBox::activated, &dialog, [&](int index) {
    model.SetMethod(static_cast<transfer::ExportMethod>(index));
    // The format row, the copies and OK follow the model's answers, so they are asked for again
    // after the method changes.
    refresh();
  });
  QObject::connect(format_button, &QPushButton::clicked, &dialog, [&] {
    std::string chosen = AskFile(&dialog, ExportDialog::kFormatTitle,
                                 ExportDialog::kFormatFilter, "exp", false);
    if (!chosen.empty()) model.SetFormatFile(chosen);
    refresh();
  });
  QObject::connect(edit_button, &QPushButton::clicked, &dialog,
                   [&] { model.Edit(); });
  // Connected after setValue above, so filling in the first number does not report a change to the
  // model. The same holds for the check boxes below.
  QObject::connect(copies, &QSpinBox::valueChanged, &dialog,
                   [&](int value) { model.SetCopies(value); });
  QObject::connect(collate, &QCheckBox::toggled, &dialog,
                   [&](bool on) { model.SetCollate(on); });
  QObject::connect(blank, &QCheckBox::toggled, &dialog,
                   [&](bool on) { model.SetSuppressBlankLines(on); });
  QObject::connect(utf8, &QCheckBox::toggled, &dialog, [&](bool on) {
    model.SetUtf8(on);
    refresh();
  });
  QObject::connect(conversion, &QComboBox::activated, &dialog, [&](int index) {
    model.SetConversion(static_cast<transfer::ExportConversion>(index));
  });
  // Until this first call the two name labels are empty and the controls have not yet been enabled
  // or disabled by the model.
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
