/*
 * Builds the sort and the duplicates dialogs over their models. Each function first sets the
 * widgets from the model, then connects them, so that filling them in sends nothing back. From
 * then on each change goes to the model at once, and the model is asked again which controls are
 * enabled. The dialogs are local and modal, so the references their handlers hold to the model end
 * with the call.
 */
#include "app/sort_views.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "search/dedupe_dialog.h"
#include "search/sort_dialog.h"
#include "search/sort_key.h"

namespace lexora::app {
namespace {

// Rows stand in the order of the fields given, so a row number serves as the model's field index.
QListWidget* FieldList(const std::vector<std::string>& fields,
                       QWidget* parent) {
  auto* list = new QListWidget(parent);
  for (const std::string& field : fields) list->addItem(ToQt(field));
  list->setMinimumWidth(list->fontMetrics().averageCharWidth() * 32);
  return list;
}

// Two radio buttons of one choice, each showing and setting the model's
// control of that number.
QGroupBox* Choice(const char* title, std::pair<int, const char*> first,
                  std::pair<int, const char*> second,
                  const std::function<bool(int)>& checked,
                  const std::function<void(int)>& choose, QWidget* parent) {
  // The model's control number doubles as the button's id, so a click hands `choose` the number it
  // needs. `checked` is used only while building, but `choose` is copied into the connection and
  // must not refer to anything that goes before the dialog.
  auto* group = new QGroupBox(QString::fromLatin1(title), parent);
  auto* layout = new QVBoxLayout(group);
  auto* buttons = new QButtonGroup(group);
  for (auto [control, text] : {first, second}) {
    auto* button = new QRadioButton(QString::fromLatin1(text), group);
    button->setChecked(checked(control));
    buttons->addButton(button, control);
    layout->addWidget(button);
  }
  QObject::connect(buttons, &QButtonGroup::idClicked, group, choose);
  return group;
}

}  // namespace

// The model holds the edits as soon as they are made, and Cancel does not take them back here. The
// caller must go by the result before using them.
bool RunSortDialog(search::SortDialog& model, QWidget* parent) {
  using D = search::SortDialog;
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.caption()));
  auto* layout = new QHBoxLayout(&dialog);

  auto* left = new QVBoxLayout;
  auto* label = new QLabel(QString::fromLatin1(D::Label(D::kFieldList)));
  QListWidget* list = FieldList(model.fields(), &dialog);
  label->setBuddy(list);
  // The model may have no field selected; the list then opens without a current row from here.
  if (model.selection())
    list->setCurrentRow(static_cast<int>(*model.selection()));
  left->addWidget(label);
  left->addWidget(list);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  auto checked = [&model](int control) { return model.checked(control); };
  // Only the button clicked is reported, as true. The other control of the pair gets no call, so
  // clearing it is left to the model.
  auto choose = [&model](int control) { model.SetChecked(control, true); };
  right->addWidget(
      Choice("Order", {D::kAscendingButton, D::Label(D::kAscendingButton)},
             {D::kDescendingButton, D::Label(D::kDescendingButton)}, checked,
             choose, &dialog));
  auto* ignore = new QGroupBox(QString::fromLatin1("Ignore"), &dialog);
  auto* ignore_layout = new QVBoxLayout(ignore);
  // Made before the check boxes because their handlers capture it, though it is placed below them.
  auto* words = new QLineEdit(ToQt(model.first_words()), ignore);
  words->setMaxLength(static_cast<int>(search::kMaxFirstWords));
  for (int control : {D::kBlanksBox, D::kPunctuationBox, D::kFirstWordsBox}) {
    auto* box = new QCheckBox(QString::fromLatin1(D::Label(control)), ignore);
    box->setChecked(model.checked(control));
    // The model is told first and then asked whether the words may be edited, since the answer may
    // depend on the box just changed. All three boxes share this handler, each with its own
    // control number.
    QObject::connect(box, &QCheckBox::toggled, &dialog,
                     [&model, control, words](bool on) {
                       model.SetChecked(control, on);
                       words->setEnabled(model.first_words_enabled());
                     });
    ignore_layout->addWidget(box);
  }
  // Setting the boxes above ran no handler, so the starting state is set here.
  words->setEnabled(model.first_words_enabled());
  ignore_layout->addWidget(words);
  right->addWidget(ignore);
  auto* last =
      new QCheckBox(QString::fromLatin1(D::Label(D::kLastWordBox)), &dialog);
  last->setChecked(model.checked(D::kLastWordBox));
  QObject::connect(last, &QCheckBox::toggled, &dialog, [&model](bool on) {
    model.SetChecked(D::kLastWordBox, on);
  });
  right->addWidget(last);
  right->addStretch();
  right->addWidget(OkCancelButtons(dialog));
  layout->addLayout(right);

  // Connected after the first text is in place, so only later edits reach the model.
  QObject::connect(
      words, &QLineEdit::textChanged, &dialog,
      [&model](const QString& text) { model.SetFirstWords(FromQt(text)); });
  QObject::connect(list, &QListWidget::currentRowChanged, &dialog,
                   [&model](int row) {
                     // Qt reports row -1 when no row is current; cast to size_t it would become a
                     // huge index.
                     if (row >= 0) model.Select(static_cast<size_t>(row));
                   });
  // The first press of a double click has already made the row current, so the model knows the
  // field before the dialog closes.
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                   &QDialog::accept);
  return dialog.exec() == QDialog::Accepted;
}

// Two choices and a field list that allows several fields. Whether the list and OK are enabled is
// decided by the model alone, and is asked again after each change that goes through `refresh`.
bool RunDedupeDialog(search::DedupeDialog& model, QWidget* parent) {
  using D = search::DedupeDialog;
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.caption()));
  auto* layout = new QVBoxLayout(&dialog);
  QListWidget* list = FieldList(model.fields(), &dialog);
  // In this mode a plain click turns one row on or off and leaves the others as they are, with no
  // key held.
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // Captures the widget pointers by value, as copies of it live on in the handlers below.
  auto refresh = [&model, list, ok] {
    list->setEnabled(model.field_list_enabled());
    ok->setEnabled(model.ok_enabled());
  };
  auto checked = [&model](int control) { return model.checked(control); };
  layout->addWidget(Choice(
      "Fields", {D::kAllFieldsButton, D::Label(D::kAllFieldsButton)},
      {D::kSelectionButton, D::Label(D::kSelectionButton)}, checked,
      [&model, refresh](int control) {
        // The model must have the new choice before refresh asks it, or the list and OK would show
        // the state of the previous one.
        model.SetChecked(control, true);
        refresh();
      },
      &dialog));
  layout->addWidget(list);
  // This choice has no refresh, so changing it leaves the list and OK as they are.
  layout->addWidget(Choice(
      "Compare", {D::kCharactersButton, D::Label(D::kCharactersButton)},
      {D::kIndexedWordsButton, D::Label(D::kIndexedWordsButton)}, checked,
      [&model](int control) { model.SetChecked(control, true); }, &dialog));
  layout->addWidget(buttons);
  QObject::connect(list, &QListWidget::itemSelectionChanged, &dialog,
                   [&model, list, refresh] {
                     // The signal does not say which rows changed, so the state of every row is
                     // sent. With rows 0 and 2 of three selected, the model gets true, false,
                     // true. Sending the rows left out as well is what clears a field that was
                     // selected before.
                     for (int row = 0; row < list->count(); ++row) {
                       model.SetSelected(static_cast<size_t>(row),
                                         list->item(row)->isSelected());
                     }
                     refresh();
                   });
  // Gives the list and OK their starting state before the dialog is shown.
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
