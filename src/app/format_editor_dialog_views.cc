/*
 * Builds the print format editor's page, record and element dialogs on one shared helper.
 * FormatDialog owns the QDialog, and its rows hold pointers to fields of the model, which they
 * write as the person edits; text boxes and check boxes then ask the model's rule for OK again.
 * Each dialog function adds its rows first and calls Run() last, since that is where the button
 * row goes in. Cancel undoes nothing in the model, so the return value must decide whether the
 * result is used.
 */
#include "app/format_editor_dialog_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "print/format_editor_dialogs.h"

namespace lexora::app {
namespace {

// A dialog whose OK follows the model's rule after every edit.
class FormatDialog {
 public:
  // The form comes first in the layout, then the check boxes, then the button row. The buttons are
  // made here, so that FontButton can add to them, but placed only by Run().
  FormatDialog(const platform::DialogModel& model, QWidget* parent,
               std::function<bool()> ok_enabled)
      : dialog_(parent), ok_enabled_(std::move(ok_enabled)) {
    dialog_.setWindowTitle(ToQt(model.dialog_name()));
    layout_ = new QVBoxLayout(&dialog_);
    form_ = new QFormLayout;
    layout_->addLayout(form_);
    buttons_ = OkCancelButtons(dialog_, &model);
  }

  QDialog& dialog() { return dialog_; }
  QFormLayout& form() { return *form_; }
  QVBoxLayout& layout() { return *layout_; }

  // A box for `text`, at most `max` characters.
  QLineEdit* Text(const QString& label, std::string* text, int max = 32) {
    auto* edit = new QLineEdit(ToQt(*text), &dialog_);
    edit->setMaxLength(max);
    // textEdited fires for the person's typing, not for setText. The lambda writes through `text`,
    // so the string must stay in place while the dialog runs.
    QObject::connect(edit, &QLineEdit::textEdited, &dialog_,
                     [this, text](const QString& value) {
                       *text = FromQt(value);
                       // Comes after the field is written, because the rule reads the model.
                       Refresh();
                     });
    form_->addRow(label, edit);
    return edit;
  }

  QCheckBox* Check(const QString& label, bool* value) {
    auto* box = new QCheckBox(label, &dialog_);
    box->setChecked(*value);
    QObject::connect(box, &QCheckBox::toggled, &dialog_,
                     [this, value](bool on) {
                       *value = on;
                       Refresh();
                     });
    // Goes straight into the outer layout, so check boxes stand below all form rows, even one
    // added later.
    layout_->addWidget(box);
    return box;
  }

  void FontButton(std::function<void()> choose) {
    auto* font = new QPushButton(QObject::tr("&Font..."), &dialog_);
    // A push button in a dialog is auto-default, and Enter could then press Font... instead of OK.
    font->setAutoDefault(false);
    QObject::connect(font, &QPushButton::clicked, &dialog_, std::move(choose));
    buttons_->addButton(font, QDialogButtonBox::ActionRole);
  }

  bool Run() {
    layout_->addWidget(buttons_);
    // Sets OK's first state, as no edit has called it yet.
    Refresh();
    return dialog_.exec() == QDialog::Accepted;
  }

 private:
  void Refresh() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(ok_enabled_());
  }

  // Owns the widgets the raw pointers below refer to while it is shown. The lambdas keep `this`,
  // so the object must stay where it is.
  QDialog dialog_;
  QVBoxLayout* layout_;
  QFormLayout* form_;
  QDialogButtonBox* buttons_;
  std::function<bool()> ok_enabled_;
};

QSpinBox* Count(FormatDialog& dialog, const QString& label, int* value) {
  auto* spin = new QSpinBox(&dialog.dialog());
  spin->setRange(0, 99);
  spin->setValue(*value);
  // Connected after setValue, so filling the box does not write to the model.
  QObject::connect(spin, &QSpinBox::valueChanged, &dialog.dialog(),
                   [value](int n) { *value = n; });
  dialog.form().addRow(label, spin);
  return spin;
}

}  // namespace

bool RunPageDialog(print::PageDialog& model, QWidget* parent) {
  FormatDialog dialog(model, parent, [&model] { return model.ok_enabled(); });
  Count(dialog, QObject::tr("&Rows:"), &model.rows);
  Count(dialog, QObject::tr("&Columns:"), &model.columns);
  dialog.Text(QObject::tr("&Left margin:"), &model.left_margin);
  dialog.Text(QObject::tr("&Top margin:"), &model.top_margin);
  dialog.Text(QObject::tr("&Bottom margin:"), &model.bottom_margin);
  // Indexed by the part of the header or footer, so neither may have more than three; part 1 of
  // the header is labelled "Header, centre:".
  const QString places[] = {QObject::tr("left"), QObject::tr("centre"),
                            QObject::tr("right")};
  for (size_t i = 0; i < model.header.size(); ++i) {
    dialog.Text(QObject::tr("Header, %1:").arg(places[i]), &model.header[i],
                40);
  }
  for (size_t i = 0; i < model.footer.size(); ++i) {
    dialog.Text(QObject::tr("Footer, %1:").arg(places[i]), &model.footer[i],
                40);
  }
  dialog.FontButton([&model] { model.ChooseFont(); });
  return dialog.Run();
}

bool RunRecordDialog(print::RecordDialog& model, QWidget* parent) {
  FormatDialog dialog(model, parent, [&model] { return model.ok_enabled(); });
  dialog.Text(QObject::tr("&Width:"), &model.width);
  dialog.Text(QObject::tr("&Height:"), &model.height);
  dialog.Text(QObject::tr("Gap to the &right:"), &model.right_gap);
  dialog.Text(QObject::tr("Gap &below:"), &model.bottom_gap);
  dialog.Check(QObject::tr("Bor&der"), &model.border);
  dialog.Check(QObject::tr("Start On New &Page"), &model.new_page);
  return dialog.Run();
}

bool RunElementDialog(print::ElementDialog& model, QWidget* parent) {
  FormatDialog dialog(model, parent, [&model] { return model.ok_enabled(); });
  dialog.Text(QObject::tr("&Text:"), &model.text,
              static_cast<int>(print::ElementDialog::kMaxText));
  dialog.Text(QObject::tr("&X:"), &model.x);
  dialog.Text(QObject::tr("&Y:"), &model.y);
  dialog.Text(QObject::tr("&Width:"), &model.width);
  dialog.Text(QObject::tr("&Height:"), &model.height);
  auto* align = new QComboBox(&dialog.dialog());
  // In the order of print::Align, as the index and the enum are cast into each other.
  align->addItems(
      {QObject::tr("Left"), QObject::tr("Centre"), QObject::tr("Right")});
  align->setCurrentIndex(static_cast<int>(model.align));
  QObject::connect(
      align, &QComboBox::currentIndexChanged, &dialog.dialog(),
      [&model](int index) { model.align = static_cast<print::Align>(index); });
  dialog.form().addRow(QObject::tr("&Alignment:"), align);
  dialog.Check(QObject::tr("&Border"), &model.border);
  dialog.FontButton([&model] { model.ChooseFont(); });
  return dialog.Run();
}

}  // namespace lexora::app
