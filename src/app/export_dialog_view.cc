#include "app/export_dialog_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/file_dialog_view.h"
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

  auto* what = new QGroupBox(QObject::tr("What"), &dialog);
  auto* what_grid = new QGridLayout(what);
  auto* choices = new QButtonGroup(what);
  const std::pair<int, const char*> kWhat[] = {
      {transfer::kExportCurrent, "&Current Record"},
      {transfer::kExportHitList, "&Hit List"},
      {transfer::kExportAll, "&All Records"},
      {transfer::kExportRange, "Hit List &Range"}};
  int row = 0;
  for (const auto& [id, text] : kWhat) {
    auto* button = new QRadioButton(QString::fromLatin1(text), what);
    button->setChecked(model.what() == id);
    choices->addButton(button, id);
    what_grid->addWidget(button, row++, 0);
  }
  auto* from = new QSpinBox(what);
  auto* to = new QSpinBox(what);
  for (QSpinBox* box : {from, to}) box->setRange(1, 0x7FFFFFFF);
  from->setValue(static_cast<int>(model.from()));
  to->setValue(static_cast<int>(model.to()));
  auto* range = new QHBoxLayout;
  range->addWidget(new QLabel(QObject::tr("From"), what));
  range->addWidget(from);
  range->addWidget(new QLabel(QObject::tr("To"), what));
  range->addWidget(to);
  what_grid->addLayout(range, row - 1, 1);
  layout->addWidget(what);

  auto* form = new QFormLayout;
  auto* output_button = new QPushButton(QObject::tr("To F&ile..."), &dialog);
  auto* clipboard_button = new QPushButton(QObject::tr("Clip&board"), &dialog);
  auto* output = new QLabel(&dialog);
  auto* output_row = new QHBoxLayout;
  output_row->addWidget(output_button);
  output_row->addWidget(clipboard_button);
  output_row->addWidget(output, 1);
  form->addRow(QObject::tr("Output:"), output_row);
  QComboBox* method = ListOf(model.method_names(), &dialog);
  method->setCurrentIndex(static_cast<int>(model.method()));
  form->addRow(QObject::tr("&Method:"), method);
  auto* format_button = new QPushButton(QObject::tr("&File..."), &dialog);
  auto* edit_button = new QPushButton(QObject::tr("&Edit..."), &dialog);
  auto* format = new QLabel(&dialog);
  auto* format_row = new QHBoxLayout;
  format_row->addWidget(format_button);
  format_row->addWidget(edit_button);
  format_row->addWidget(format, 1);
  form->addRow(QObject::tr("Format:"), format_row);
  auto* copies = new QSpinBox(&dialog);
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

  auto refresh = [&] {
    from->setEnabled(model.range_enabled());
    to->setEnabled(model.range_enabled());
    output->setText(ToQt(model.output_text()));
    format->setText(ToQt(model.format_file()));
    format_button->setEnabled(model.format_group_enabled());
    edit_button->setEnabled(model.edit_enabled());
    blank->setEnabled(model.suppress_blank_lines_enabled());
    copies->setEnabled(model.options_enabled());
    collate->setEnabled(model.options_enabled());
    utf8->setEnabled(model.utf8_enabled());
    conversion->setEnabled(model.conversion_enabled());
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
  QObject::connect(output_button, &QPushButton::clicked, &dialog, [&] {
    std::string chosen =
        AskFile(&dialog, ExportDialog::kOutputTitle,
                ExportDialog::kOutputFilter, "", true, model.output());
    if (!chosen.empty()) model.SetOutput(chosen);
    refresh();
  });
  QObject::connect(clipboard_button, &QPushButton::clicked, &dialog, [&] {
    model.SetOutput(std::string());
    refresh();
  });
  QObject::connect(method, &QComboBox::activated, &dialog, [&](int index) {
    model.SetMethod(static_cast<transfer::ExportMethod>(index));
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
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
