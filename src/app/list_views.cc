/*
 * Runs small modal dialogs over models that hold the data and the rules. The choosing dialogs
 * describe themselves in a ListDialog and share RunList(), which reports the chosen rows through a
 * callback; the others build their own widgets. With single choices and edited fields the model
 * follows each change while the dialog is open, so after Cancel it can hold a changed value and
 * the caller has to go by the returned bool. Multiple choices reach the model after OK.
 */
#include "app/list_views.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "commands/choose_command.h"
#include "evaluator/choose_function.h"
#include "records/kin_dialogs.h"
#include "records/name_format_dialog.h"
#include "records/word_picker.h"
#include "search/list_all_hits.h"
#include "transfer/export_format.h"
#include "transfer/format_margins_dialog.h"

namespace lexora::app {
namespace {

// What RunList needs for one dialog. The lines are held by reference, so they have to live until
// RunList returns; a temporary made in the call does.
struct ListDialog {
  const char* title;
  const std::vector<std::string>& lines;
  int selected;                     // -1 for none
  std::function<void(int)> select;  // a line chosen (or added to a choice)
  // Read when the dialog is built and on a double-click; it does not follow the model while the
  // dialog is open.
  bool ok_enabled = true;
  bool several = false;  // several lines may be chosen
  // Whose Help button the dialog has; none without one.
  const platform::DialogModel* help = nullptr;
};

// Shows the list and returns true on OK. A single choice is reported each time the current row
// moves, several choices once at the end, from top to bottom.
bool RunList(const ListDialog& spec, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(spec.title));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  list->setSelectionMode(spec.several ? QAbstractItemView::MultiSelection
                                      : QAbstractItemView::SingleSelection);
  for (const std::string& line : spec.lines) list->addItem(ToQt(line));
  list->setMinimumWidth(list->fontMetrics().averageCharWidth() * 50);
  layout->addWidget(list);
  QDialogButtonBox* buttons = OkCancelButtons(dialog, spec.help);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(spec.ok_enabled);
  layout->addWidget(buttons);
  // Set before the signal is connected, so the starting row is not reported back as a choice.
  if (spec.selected >= 0) list->setCurrentRow(spec.selected);
  if (!spec.several) {
    QObject::connect(list, &QListWidget::currentRowChanged, &dialog,
                     [&spec](int row) {
                       // The row is -1 when the list has no current line.
                       if (row >= 0) spec.select(row);
                     });
  }
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                   [&dialog, &spec] {
                     // A double-click must not get past a disabled OK button.
                     if (spec.ok_enabled) dialog.accept();
                   });
  // With several choices, leaving here on Cancel means that nothing has been reported.
  if (dialog.exec() != QDialog::Accepted) return false;
  // Several lines are taken as they stand when OK is pressed.
  if (spec.several) {
    for (int row = 0; row < list->count(); ++row) {
      if (list->item(row)->isSelected()) spec.select(row);
    }
  }
  return true;
}

}  // namespace

bool RunChooseNameFormat(records::ChooseNameFormatDialog& model,
                         QWidget* parent) {
  // The position of the values matters: after the callback come ok_enabled, several and help.
  return RunList({model.caption(), model.lines(), model.selected(),
                  [&model](int line) { model.Select(line); },
                  model.ok_enabled(), false, &model},
                 parent);
}

bool RunChooseCommand(commands::ChooseCommandModel& model, QWidget* parent) {
  return RunList(
      {"Choose Command", model.lines(), model.selected(),
       [&model](int line) { model.Select(line); }, true, false, &model},
      parent);
}

bool RunChooseFunction(evaluator::ChooseFunctionModel& model, QWidget* parent) {
  return RunList(
      {"Choose Function", model.lines(), model.selected(),
       [&model](int line) { model.Select(line); }, true, false, &model},
      parent);
}

bool RunWordPicker(records::WordPickerModel& model, QWidget* parent) {
  // This dialog id marks a vocabulary, which allows several items; with any other id one item is
  // chosen and reported as the row moves.
  bool vocabulary = model.dialog_id() == 3400;
  return RunList({model.caption(), model.items(), -1,
                  [&model](int line) { model.Select(line); }, true, vocabulary},
                 parent);
}

bool RunKinChoose(records::KinChooseModel& model, QWidget* parent) {
  // The members left out keep their defaults: OK enabled, one choice, no Help button.
  return RunList({"Overview Hit List", model.names(), model.selected(),
                  [&model](int line) { model.Select(line); }},
                 parent);
}

// Edits two lines of names, handing every change to the model, which then decides whether OK is
// enabled.
bool RunModifyKin(records::ModifyKinModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* parents = new QLineEdit(ToQt(model.parents()), &dialog);
  auto* children = new QLineEdit(ToQt(model.children()), &dialog);
  parents->setMinimumWidth(parents->fontMetrics().averageCharWidth() * 50);
  for (auto [label_text, edit] :
       {std::pair{model.parents_label(), parents},
        std::pair{model.children_label(), children}}) {
    auto* label = new QLabel(QString::fromLatin1(label_text), &dialog);
    // The buddy lets a mnemonic in the label move the focus to its edit.
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
  }
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  layout->addWidget(buttons);
  auto refresh = [&model, ok] { ok->setEnabled(model.ok_enabled()); };
  QObject::connect(parents, &QLineEdit::textChanged, &dialog,
                   [&model, refresh](const QString& text) {
                     // The model has to get the text before refresh, which asks it about the new
                     // state.
                     model.SetParents(FromQt(text));
                     refresh();
                   });
  QObject::connect(children, &QLineEdit::textChanged, &dialog,
                   [&model, refresh](const QString& text) {
                     model.SetChildren(FromQt(text));
                     refresh();
                   });
  // The edits got their texts before the signals were connected, so the starting state of OK has
  // to be set here.
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

bool RunSearchHits(search::SearchHitsDialog& model, QWidget* parent) {
  return RunList({"Search Hits", model.lines(), -1,
                  [&model](int line) {
                    // Runs after OK for the selected rows alone, so rows are switched on here and
                    // never off. The list opens with nothing selected.
                    model.SetSelected(static_cast<size_t>(line), true);
                  },
                  true, true},
                 parent);
}

bool RunFormatMargins(transfer::FormatMarginsModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* left = new QSpinBox(&dialog);
  // The range comes before the value: a new spin box stops at 99, so a larger starting value would
  // be cut to that.
  left->setRange(0, static_cast<int>(transfer::kMaxLeftMargin));
  left->setValue(static_cast<int>(model.left()));
  auto* width = new QSpinBox(&dialog);
  width->setRange(0, static_cast<int>(transfer::kMaxTextWidth));
  width->setValue(static_cast<int>(model.text_width()));
  form->addRow(QString::fromLatin1(model.left_label()), left);
  form->addRow(QString::fromLatin1(model.text_width_label()), width);
  layout->addLayout(form);
  layout->addWidget(OkCancelButtons(dialog));
  // Connected after the starting values are set, so the model is written when a value changes and
  // not while the dialog is built.
  QObject::connect(left, &QSpinBox::valueChanged, &dialog,
                   [&model](int value) { model.SetLeft(value); });
  QObject::connect(width, &QSpinBox::valueChanged, &dialog,
                   [&model](int value) { model.SetTextWidth(value); });
  return dialog.exec() == QDialog::Accepted;
}

void ShowFieldComment(const records::FieldCommentModel& model,
                      QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(ToQt(model.title()), &dialog));
  auto* text = new QPlainTextEdit(ToQt(model.text()), &dialog);
  text->setReadOnly(true);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // Close has the reject role in a button box, so its click arrives as rejected; without this
  // connection the button would do nothing.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog,
                   &QDialog::reject);
  layout->addWidget(buttons);
  dialog.exec();
}

}  // namespace lexora::app
