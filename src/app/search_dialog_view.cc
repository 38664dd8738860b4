/*
 * Shows an editable list of earlier commands in a modal dialog and keeps the model in step while
 * the person types. Each edit goes straight to the model, which also learns which earlier command
 * was picked. The caller therefore reads the command from the model and needs only the result to
 * tell OK from Cancel.
 */
#include "app/search_dialog_view.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "search/search_dialog.h"

namespace lexora::app {

bool RunSearchDialog(search::SearchDialog& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.caption()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* command = new QComboBox(&dialog);
  command->setEditable(true);
  // Enter must not add the typed text as an item: the index given to PickHistory counts on the
  // rows matching the model's history.
  command->setInsertPolicy(QComboBox::NoInsert);
  QFont font = command->font();
  font.setPixelSize(search::SearchDialog::kCommandFontPixels);
  font.setBold(search::SearchDialog::kCommandFontBold);
  command->setFont(font);
  for (const std::string& earlier : model.history()) {
    command->addItem(ToQt(earlier));
  }
  // Set after the items are added, because the first item added to an empty list becomes its
  // current text.
  command->setEditText(ToQt(model.text()));
  command->lineEdit()->setMaxLength(
      static_cast<int>(search::SearchDialog::kMaxText));
  command->setMinimumWidth(command->fontMetrics().averageCharWidth() * 48);
  layout->addWidget(command);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // Text of blanks only still reaches the model as typed, but keeps OK disabled.
  auto changed = [&model, ok](const QString& text) {
    model.SetText(FromQt(text));
    ok->setEnabled(!text.trimmed().isEmpty());
  };
  QObject::connect(command, &QComboBox::editTextChanged, &dialog, changed);
  QObject::connect(
      command, &QComboBox::activated, &dialog,
      [&model](int index) { model.PickHistory(static_cast<size_t>(index)); });
  // Nothing was connected while the text was set, so this first call gives OK its starting state.
  changed(command->currentText());
  command->setFocus();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
