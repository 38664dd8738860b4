/*
 * Runs four modal dialogs over engine models: passwords, deleted records, file options and a
 * header's fields. Each fills its widgets from the model and sends changes straight back, so the
 * model holds the state and decides what is allowed. In the password and file dialogs a small
 * refresh function copies the model's verdict to the OK button; it has to run after a change that
 * can alter the verdict and once before the dialog opens. The return value tells whether OK was
 * pressed, except for the header dialog, which returns true however it ends.
 */
#include "app/database_dialog_views.h"

#include <QApplication>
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
#include "app/file_dialog_view.h"
#include "app/text.h"
#include "engine/change_password_model.h"
#include "engine/file_options_model.h"
#include "engine/tex_header_model.h"
#include "engine/undelete_model.h"

namespace lexora::app {

bool RunChangePassword(engine::ChangePasswordModel& model, QWidget* parent) {
  using M = engine::ChangePasswordModel;
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(M::Caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  // The buttons are made before the edit fields, since refresh needs the OK button, but go into
  // the layout last, below everything else.
  QDialogButtonBox* buttons = OkCancelButtons(dialog, &model);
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
                       // The model must have the new text before refresh asks it about OK, or the
                       // button would lag one keystroke behind.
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
  // No text has changed yet, so no handler has run; this gives the OK button its first state.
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
  // OK is set from the model once, before a row is selected below, and does not follow later
  // selections.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(model.OkEnabled());
  layout->addWidget(buttons);
  QObject::connect(list, &QListWidget::currentRowChanged, &dialog,
                   [&model](int row) { model.Select(row); });
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                   [&dialog] { dialog.accept(); });
  // Done after connecting, so a row that becomes current here is also sent to Select. An empty
  // list keeps no current row.
  if (!model.items().empty()) list->setCurrentRow(model.selected());
  return dialog.exec() == QDialog::Accepted;
}

bool RunFileOptions(engine::FileOptionsDialog& model, QWidget* parent) {
  using M = engine::FileOptionsDialog;
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  // The characters in lines of a few dozen: the text has no spaces to
  // break at.
  QString characters = ToQt(model.predefined());
  // Each line takes 36 characters, and the step of 37 also passes over the line end just put in.
  // With 80 characters the line ends go in at 36 and 73, which gives lines of 36, 36 and 8.
  // Exactly 36 characters get none, so no empty line follows. The size is read again on each pass,
  // since it grows.
  for (int at = 36; at < characters.size(); at += 37) {
    characters.insert(at, '\n');
  }
  auto* predefined = new QLabel(characters, &dialog);
  QFont font(QString::fromLatin1(M::kPredefinedFont));
  font.setPointSize(M::kPredefinedPoints);
  font.setBold(M::kPredefinedBold);
  predefined->setFont(font);
  form->addRow(QObject::tr("Predefined:"), predefined);
  auto* optional = new QLineEdit(ToQt(model.optional()), &dialog);
  optional->setMaxLength(static_cast<int>(M::kMaxOptionalChars));
  form->addRow(QObject::tr("&Optional:"), optional);

  auto* stopwords_button =
      new QPushButton(QObject::tr("&Stopword List..."), &dialog);
  auto* stopwords = new QLabel(ToQt(model.ShownStopwordList()), &dialog);
  form->addRow(stopwords_button, stopwords);

  auto* scan = new QCheckBox(QObject::tr("Scan for &Deleted Space"), &dialog);
  scan->setChecked(model.scan_deleted_space());
  scan->setEnabled(model.scan_deleted_space_enabled());
  auto* definitions = new QCheckBox(
      QObject::tr("&Local Record and Field Definitions"), &dialog);
  definitions->setChecked(model.local_definitions());
  auto* button_bar = new QCheckBox(QObject::tr("Local &Button Bar"), &dialog);
  button_bar->setChecked(model.local_button_bar());
  layout->addWidget(scan);
  layout->addWidget(definitions);
  layout->addWidget(button_bar);

  auto* base_form = new QFormLayout;
  auto* base = new QLineEdit(ToQt(model.recno_base()), &dialog);
  base->setEnabled(model.recno_base_enabled());
  base_form->addRow(QObject::tr("&Record Number Base:"), base);
  layout->addLayout(base_form);

  QDialogButtonBox* buttons = OkCancelButtons(dialog, &model);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  layout->addWidget(buttons);
  // Shared by the handlers of the stopword list and the record number base. Typing optional
  // characters or ticking a box does not run it, so a new rule for OK that depends on those needs
  // a call there.
  auto refresh = [&model, ok, stopwords] {
    ok->setEnabled(model.ok_enabled());
    stopwords->setText(ToQt(model.ShownStopwordList()));
  };
  QObject::connect(
      optional, &QLineEdit::textChanged, &dialog,
      [&model](const QString& text) { model.SetOptional(FromQt(text)); });
  QObject::connect(
      stopwords_button, &QPushButton::clicked, &dialog,
      [&model, &dialog, refresh] {
        std::string chosen =
            AskFile(&dialog, "Open Stopword List",
                    "Stopword Lists (.lst)|*.lst|All Files (*.*)|*.*|",
                    M::kStopwordListExtension, false, model.stopword_list());
        // An empty answer leaves the model's list as it was, and the refresh then shows the same
        // text again.
        if (!chosen.empty()) model.ChooseStopwordList(chosen);
        refresh();
      });
  QObject::connect(scan, &QCheckBox::toggled, &dialog,
                   [&model](bool on) { model.SetScanDeletedSpace(on); });
  QObject::connect(definitions, &QCheckBox::toggled, &dialog,
                   [&model](bool on) { model.SetLocalDefinitions(on); });
  QObject::connect(button_bar, &QCheckBox::toggled, &dialog,
                   [&model](bool on) { model.SetLocalButtonBar(on); });
  QObject::connect(base, &QLineEdit::textChanged, &dialog,
                   [&model, refresh](const QString& text) {
                     model.SetRecnoBase(FromQt(text));
                     refresh();
                   });
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

bool RunTexHeader(engine::TexHeaderModel& model, QWidget* parent) {
  using M = engine::TexHeaderModel;
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(M::Caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  for (int box = 0; box < M::BoxCount(); ++box) {
    auto* edit = new QLineEdit(ToQt(model.text(box)), &dialog);
    if (M::Hidden(box)) edit->setEchoMode(QLineEdit::Password);
    auto* label = new QLabel(
        QString::fromLatin1(M::Fields()[static_cast<size_t>(box)].label),
        &dialog);
    label->setBuddy(edit);
    form->addRow(label, edit);
    QObject::connect(edit, &QLineEdit::textChanged, &dialog,
                     [&model, box, edit](const QString& text) {
                       // Valid takes only the box number, so the text has to be in the model
                       // before it is asked.
                       model.SetText(box, FromQt(text));
                       // A value the header cannot hold stays as it was.
                       QPalette palette = edit->palette();
                       // Only the text colour changes: red for a refused value, and the
                       // application's own colour again once the value is valid. A box that has
                       // not been edited keeps its normal colour.
                       palette.setColor(
                           QPalette::Text,
                           model.Valid(box)
                               ? QApplication::palette().color(QPalette::Text)
                               : QColor(Qt::red));
                       edit->setPalette(palette);
                     });
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog,
                   &QDialog::reject);
  layout->addWidget(buttons);
  // The result is not looked at: each edit went to the model when it was made, so nothing is left
  // to apply here.
  dialog.exec();
  return true;
}

}  // namespace lexora::app
