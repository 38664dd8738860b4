/*
 * Shared pieces for building dialogs: a button box, a Help button, a combo filled from names and a
 * row for a file. The Help handler is one function kept for the whole program; it has to be set
 * before a dialog is built, or that dialog gets no Help button.
 */
#include "app/dialog_parts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "app/text.h"

namespace lexora::app {

namespace {

std::function<void(const platform::HelpTopic&)>& HelpHandler() {
  static std::function<void(const platform::HelpTopic&)> handler;
  return handler;
}

}  // namespace

void SetHelpHandler(std::function<void(const platform::HelpTopic&)> handler) {
  HelpHandler() = std::move(handler);
}

void AddHelpButton(QDialogButtonBox* buttons,
                   const platform::DialogModel& model) {
  if (!HelpHandler() || model.help_topic().empty()) return;
  QPushButton* help =
      buttons->addButton(QObject::tr("&Help"), QDialogButtonBox::HelpRole);
  help->setObjectName("help");
  // The topic may depend on what is selected when Help is pressed.
  QObject::connect(help, &QPushButton::clicked, buttons, [&model] {
    // The model is held by reference and must outlive the buttons. The handler is tested again
    // because an empty one may have been set since.
    if (HelpHandler()) HelpHandler()(model.help_topic());
  });
}

QDialogButtonBox* OkCancelButtons(QDialog& dialog,
                                  const platform::DialogModel* model) {
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                   &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog,
                   &QDialog::reject);
  if (model != nullptr) AddHelpButton(buttons, *model);
  return buttons;
}

QComboBox* ListOf(const std::vector<std::string>& names, QWidget* parent) {
  auto* list = new QComboBox(parent);
  // Item order follows names, so callers can use the combo index as a position in it.
  for (const std::string& name : names) list->addItem(ToQt(name));
  return list;
}

FileRow MakeFileRow(std::initializer_list<QString> button_texts,
                    QWidget* parent) {
  // The layout has no parent yet; the caller hands it over by adding it to another layout.
  FileRow row{new QHBoxLayout, nullptr, {}};
  for (const QString& text : button_texts) {
    row.buttons.push_back(new QPushButton(text, parent));
    row.layout->addWidget(row.buttons.back());
  }
  row.name = new QLabel(parent);
  row.layout->addWidget(row.name, 1);
  return row;
}

}  // namespace lexora::app
