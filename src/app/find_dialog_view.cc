/*
 * Shows the search settings of an editor::FindDialog as widgets and writes accepted changes into
 * the model as they are made. RunFindDialog builds the controls from the model's values, then
 * connects them; Choices makes the two radio groups, Option the check boxes, and Follow guards the
 * text boxes. A new search text also decides whether OK is enabled. Edits made before Cancel are
 * already in the model, so only the return value tells the two endings apart.
 */
#include "app/find_dialog_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "editor/find_dialog.h"

namespace lexora::app {
namespace {

// A group of radio buttons, one per choice, the model's choice checked;
// a click hands the choice's index to `choose`.
template <typename Choose>
QGroupBox* Choices(const QString& title, const QStringList& labels, int checked,
                   QWidget* parent, Choose choose) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < labels.size(); ++i) {
    auto* button = new QRadioButton(labels[i], box);
    button->setChecked(i == checked);
    // The index doubles as the button's id, which is what idClicked passes to `choose`.
    group->addButton(button, i);
    layout->addWidget(button);
  }
  QObject::connect(group, &QButtonGroup::idClicked, box, choose);
  return box;
}

// Whether the database's character set holds every character of `text`:
// one it lacks would come through as "?", which finds something else and
// would be written into records as such.
bool Representable(const QString& text) { return ToQt(FromQt(text)) == text; }

// Takes what is typed into `edit` as `take` says, unless the character set
// cannot hold it; then the edit goes back to `kept()` with a beep.
template <typename Take, typename Kept>
void Follow(QLineEdit* edit, QDialog* dialog, Take take, Kept kept) {
  QObject::connect(edit, &QLineEdit::textChanged, dialog,
                   [edit, take, kept](const QString& typed) {
                     if (!Representable(typed)) {
                       QApplication::beep();
                       // setText raises textChanged again, so this handler runs nested with the
                       // kept text and, once that passes the test, hands it to `take` once more.
                       // `kept` is a function so that it yields the text last accepted, not the
                       // one the dialog opened with.
                       edit->setText(ToQt(kept()));
                       return;
                     }
                     take(FromQt(typed));
                   });
}

QCheckBox* Option(const QString& label, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(label, parent);
  box->setChecked(checked);
  return box;
}

}  // namespace

bool RunFindDialog(editor::FindDialog& model, QWidget* parent) {
  using editor::FindDialog;
  using editor::FindRange;
  using editor::FindStart;
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* text = new QLineEdit(ToQt(model.text()), &dialog);
  text->setMaxLength(static_cast<int>(FindDialog::kMaxText));
  text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 40);
  text->setObjectName("text");
  form->addRow(QObject::tr("Fi&nd What:"), text);
  // Stays null in the Find dialog, and is tested again before Follow connects it.
  QLineEdit* replacement = nullptr;
  if (model.replace()) {
    replacement = new QLineEdit(ToQt(model.replacement()), &dialog);
    replacement->setMaxLength(static_cast<int>(FindDialog::kMaxText));
    replacement->setObjectName("replacement");
    form->addRow(QObject::tr("Re&place With:"), replacement);
  }
  layout->addLayout(form);

  auto* options = new QHBoxLayout;
  auto* checks = new QVBoxLayout;
  QCheckBox* match_case =
      Option(QObject::tr("Match &Case"), model.match_case(), &dialog);
  QCheckBox* whole_word = Option(QObject::tr("Match &Whole Word Only"),
                                 model.whole_word(), &dialog);
  QCheckBox* wildcard =
      Option(QObject::tr("\"?\" Is a Wil&dcard"), model.wildcard(), &dialog);
  checks->addWidget(match_case);
  checks->addWidget(whole_word);
  checks->addWidget(wildcard);
  checks->addStretch(1);
  options->addLayout(checks);
  // The labels must stand in the order of FindStart's values: the model's value is cast to a
  // button index, and the index clicked back to the enum.
  options->addWidget(Choices(
      QObject::tr("Start From"),
      {QObject::tr("C&aret"), QObject::tr("Start of &Field"),
       QObject::tr("Start of &Record")},
      static_cast<int>(model.start()), &dialog,
      [&model](int id) { model.SetStart(static_cast<FindStart>(id)); }));
  // The same rule ties these labels to the order of FindRange.
  options->addWidget(Choices(
      QObject::tr("Continue To"),
      {QObject::tr("End of R&ecord"), QObject::tr("End of F&ield"),
       QObject::tr("End of &Hit List")},
      static_cast<int>(model.range()), &dialog,
      [&model](int id) { model.SetRange(static_cast<FindRange>(id)); }));
  layout->addLayout(options);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

  // Connected only after the boxes are filled, so the opening texts do not pass through the
  // setters. The model takes the text before ok_enabled() is asked, so that the answer fits the
  // new text.
  Follow(
      text, &dialog,
      [&model, ok](std::string typed) {
        model.SetText(std::move(typed));
        ok->setEnabled(model.ok_enabled());
      },
      [&model] { return model.text(); });
  if (replacement != nullptr) {
    Follow(
        replacement, &dialog,
        [&model](std::string typed) { model.SetReplacement(std::move(typed)); },
        [&model] { return model.replacement(); });
  }
  QObject::connect(match_case, &QCheckBox::toggled, &dialog,
                   [&model](bool on) { model.SetMatchCase(on); });
  QObject::connect(whole_word, &QCheckBox::toggled, &dialog,
                   [&model](bool on) { model.SetWholeWord(on); });
  QObject::connect(wildcard, &QCheckBox::toggled, &dialog,
                   [&model](bool on) { model.SetWildcard(on); });
  // No text signal has run yet, so the button's first state is set by hand.
  ok->setEnabled(model.ok_enabled());
  text->selectAll();
  text->setFocus();
  // The lambdas hold `model` by reference; exec() keeps this call running while they can fire.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
