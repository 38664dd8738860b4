/*
 * Runs the two synonym dialogs and returns whether OK ended them. In the first, the handlers
 * change the model and then rebuild the list, the edit and the enabled states from it in one
 * refresh function; typing in the edit is the exception and only writes to the model. The second
 * passes the whole text to a plain editor and back, converting the line ends both ways.
 */
#include "app/synonym_views.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "search/synonym_dialogs.h"

namespace lexora::app {

bool RunSynonyms(shell::AppState& app, search::SynonymsDialog& model,
                 QWidget* parent) {
  using M = search::SynonymsDialog;
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* row = new QHBoxLayout;
  auto* triggers = new QListWidget(&dialog);
  auto* expansion = new QLineEdit(&dialog);
  expansion->setMaxLength(static_cast<int>(M::kMaxExpansion));
  expansion->setMinimumWidth(expansion->fontMetrics().averageCharWidth() * 40);
  auto* side = new QVBoxLayout;
  auto* expansion_label = new QLabel(QObject::tr("&Expansion:"), &dialog);
  expansion_label->setBuddy(expansion);
  side->addWidget(expansion_label);
  side->addWidget(expansion);
  auto* add = new QPushButton(QObject::tr("&Add..."), &dialog);
  auto* remove = new QPushButton(QObject::tr("&Delete"), &dialog);
  side->addWidget(add);
  side->addWidget(remove);
  side->addStretch(1);
  row->addWidget(triggers);
  row->addLayout(side);
  layout->addLayout(row);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  layout->addWidget(buttons);

  // Set while refresh fills the list: clearing it and setting the row fire currentRowChanged,
  // which would otherwise select in the model and refresh again from inside the refresh.
  bool filling = false;
  // The list and the edit show the model again after anything it did.
  auto refresh = [&] {
    filling = true;
    triggers->clear();
    for (const auto& item : model.items()) {
      triggers->addItem(ToQt(item.trigger));
    }
    if (model.selection()) {
      triggers->setCurrentRow(static_cast<int>(*model.selection()));
    }
    expansion->setText(ToQt(model.expansion_text()));
    // An expansion belongs to a trigger, so without a selected one there is nothing to edit.
    expansion->setEnabled(model.selection().has_value() && model.ok_enabled());
    add->setEnabled(model.add_enabled());
    remove->setEnabled(model.delete_enabled());
    buttons->button(QDialogButtonBox::Ok)->setEnabled(model.ok_enabled());
    filling = false;
  };
  QObject::connect(triggers, &QListWidget::currentRowChanged, &dialog,
                   [&](int row_index) {
                     if (filling || row_index < 0) return;
                     model.Select(static_cast<size_t>(row_index));
                     refresh();
                   });
  // No refresh here: it would set the text again and throw the caret to the end at each key.
  // textEdited does not fire for the setText in refresh.
  QObject::connect(
      expansion, &QLineEdit::textEdited, &dialog,
      [&model](const QString& text) { model.SetExpansionText(FromQt(text)); });
  QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
    model.PressAdd(app);
    refresh();
  });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    model.PressDelete();
    refresh();
  });
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

bool RunWideSynonyms(search::WideSynonymsDialog& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  QString text = ToQt(model.text());
  // The editor's lines end in LF alone, the model's in CR LF; the handler below puts the CR back
  // before the text is stored.
  text.replace("\r\n", "\n");
  auto* edit = new QPlainTextEdit(text, &dialog);
  edit->setMinimumSize(edit->fontMetrics().averageCharWidth() * 60,
                       edit->fontMetrics().height() * 16);
  edit->setReadOnly(!model.ok_enabled());
  layout->addWidget(edit);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(model.ok_enabled());
  layout->addWidget(buttons);
  // Connected once the first text is in, so opening the dialog alone writes nothing to the model.
  // After that, each change stores the whole text anew.
  QObject::connect(edit, &QPlainTextEdit::textChanged, &dialog, [&model, edit] {
    QString lines = edit->toPlainText();
    lines.replace("\n", "\r\n");
    model.SetText(FromQt(lines));
  });
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
