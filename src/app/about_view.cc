/*
 * Shows two modal boxes about the program, a short one with title and version and a longer one
 * that adds a form of settings and file paths. Both fill a vertical layout from a model they only
 * read, then hand it to Run, which adds the OK button and blocks until the box is closed. Run must
 * therefore come last.
 */
#include "app/about_view.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/text.h"
#include "commands/about_dialog.h"

namespace lexora::app {
namespace {

// Scales whatever font the label starts with, so a default of 10 points gives a title of 16.
QLabel* Title(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(ToQt(text), parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.6);
  label->setFont(font);
  return label;
}

void Run(QDialog& dialog, QVBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                   &QDialog::accept);
  layout->addWidget(buttons);
  dialog.exec();
}

}  // namespace

void ShowAbout(const commands::AboutModel& model, QWidget* parent) {
  // The dialog lives on the stack and owns its widgets and layout, so they are freed when this
  // function returns.
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(Title(model.title, &dialog));
  layout->addWidget(new QLabel(ToQt(model.version), &dialog));
  Run(dialog, layout);
}

void ShowExtendedAbout(const commands::ExtendedAboutModel& model,
                       QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(Title(model.title, &dialog));
  auto* form = new QFormLayout;
  // An empty value is shown as "(none)" so that its row does not look broken; the paths can be
  // selected for copying.
  auto row = [&](const QString& name, const std::string& value) {
    auto* label = new QLabel(
        value.empty() ? QObject::tr("(none)") : ToQt(value), &dialog);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(name, label);
  };
  row(QObject::tr("System:"), model.system_name + " " + model.system_version);
  row(QObject::tr("Code page:"), std::to_string(model.code_page));
  row(QObject::tr("Program:"), model.application_path);
  row(QObject::tr("Definitions:"), model.definitions_file);
  row(QObject::tr("Synonyms:"), model.synonym_file);
  row(QObject::tr("Glossary:"), model.glossary_file);
  row(QObject::tr("Help:"), model.help_file);
  row(QObject::tr("Fold table:"), model.fold_table);
  row(QObject::tr("Database:"), model.database);
  // The form was made without a parent, and this call gives it to the dialog's layout.
  layout->addLayout(form);
  Run(dialog, layout);
}

}  // namespace lexora::app
