/*
 * Runs the glossary dialog modally over a GlossaryDialog model that holds the state. Typing goes
 * to the model through SetName, the buttons call its Press methods, and the model's answers then
 * set the list and the enabled buttons. The handlers capture locals by reference, which works
 * because exec() does not return until the dialog has ended.
 */
#include "app/glossary_view.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/text.h"
#include "editor/glossary.h"
#include "editor/glossary_dialog.h"

namespace lexora::app {

bool RunGlossary(editor::GlossaryDialog& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QGridLayout(&dialog);
  auto* names = new QComboBox(&dialog);
  names->setEditable(true);
  // Enter in the edit box would otherwise add the typed text to the list, which is filled from
  // model.names() alone.
  names->setInsertPolicy(QComboBox::NoInsert);
  names->lineEdit()->setMaxLength(static_cast<int>(editor::kMaxGlossaryName));
  names->setMinimumWidth(names->fontMetrics().averageCharWidth() * 32);
  auto* name_label = new QLabel(QObject::tr("Glossary &Name:"), &dialog);
  name_label->setBuddy(names);
  auto* selection = new QLabel(ToQt(model.SelectionLabel()), &dialog);
  selection->setObjectName("selection");
  selection->setWordWrap(true);
  layout->addWidget(name_label, 0, 0);
  layout->addWidget(names, 0, 1);
  layout->addWidget(new QLabel(QObject::tr("Selection:"), &dialog), 1, 0);
  layout->addWidget(selection, 1, 1);
  auto* buttons = new QDialogButtonBox(Qt::Vertical, &dialog);
  QPushButton* insert =
      buttons->addButton(QObject::tr("&Insert"), QDialogButtonBox::ActionRole);
  QPushButton* define =
      buttons->addButton(QObject::tr("&Define"), QDialogButtonBox::ActionRole);
  QPushButton* remove =
      buttons->addButton(QObject::tr("De&lete"), QDialogButtonBox::ActionRole);
  buttons->addButton(QObject::tr("Close"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons, 0, 2, 3, 1);

  // True while refresh rebuilds the combo box. Clearing it and adding the first entry change the
  // edit text; without this the handler would pass that text to SetName and lose the name refresh
  // is about to show.
  bool filling = false;
  auto refresh = [&] {
    filling = true;
    names->clear();
    for (const std::string& name : model.names()) names->addItem(ToQt(name));
    // Set after the list, as adding the first entry to an empty combo box puts that entry in the
    // edit box.
    names->setEditText(ToQt(model.name()));
    insert->setEnabled(model.insert_enabled());
    define->setEnabled(model.define_enabled());
    remove->setEnabled(model.delete_enabled());
    filling = false;
  };
  auto enable = [&] {
    insert->setEnabled(model.insert_enabled());
    define->setEnabled(model.define_enabled());
    remove->setEnabled(model.delete_enabled());
  };
  QObject::connect(names, &QComboBox::editTextChanged, &dialog,
                   [&](const QString& text) {
                     if (filling) return;
                     model.SetName(FromQt(text));
                     // Not refresh, which would rebuild the list and send the cursor to the end at
                     // each key.
                     enable();
                   });
  QObject::connect(insert, &QPushButton::clicked, &dialog, [&] {
    model.PressInsert();
    if (model.inserted()) dialog.accept();
  });
  QObject::connect(define, &QPushButton::clicked, &dialog, [&] {
    model.PressDefine();
    refresh();
  });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    model.PressDelete();
    refresh();
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                   &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog,
                   &QDialog::reject);
  refresh();
  names->setFocus();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
