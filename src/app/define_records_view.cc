/*
 * Runs the dialog that puts field types into record types. Three lists show the model's record
 * types, the fields of the selected one and the field types on offer; buttons hand names and rows
 * to the model, and refresh then rebuilds the lists from it. The model keeps the selected record
 * type, while the rows chosen in the other two lists live only in the widgets, so refresh has to
 * carry them over.
 */
#include "app/define_records_view.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/file_dialog_view.h"
#include "app/text.h"
#include "records/define_records_model.h"

namespace lexora::app {
namespace {

// A name asked for in a small box; empty on Cancel.
std::string AskName(QWidget* parent, const QString& title) {
  bool ok = false;
  QString name = QInputDialog::getText(parent, title, QObject::tr("&Name:"),
                                       QLineEdit::Normal, QString(), &ok);
  // A name of only spaces also comes back empty, so callers test for an empty string and need not
  // tell it from Cancel.
  return ok ? FromQt(name.trimmed()) : std::string();
}

}  // namespace

bool RunDefineRecords(shell::AppState&, records::DefineRecordsModel& model,
                      uint16_t database_version, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.Title()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  auto* types = new QListWidget(&dialog);
  auto* fields = new QListWidget(&dialog);
  auto* field_types = new QListWidget(&dialog);
  const char* titles[] = {
      "&Record Types:", "Fi&elds of the Type:", "&Field Types:"};
  QListWidget* lists[] = {types, fields, field_types};
  for (int column = 0; column < 3; ++column) {
    auto* label = new QLabel(QObject::tr(titles[column]), &dialog);
    label->setBuddy(lists[column]);
    grid->addWidget(label, 0, column);
    grid->addWidget(lists[column], 1, column);
  }
  auto* type_buttons = new QVBoxLayout;
  auto* add = new QPushButton(QObject::tr("&Add..."), &dialog);
  auto* make = new QPushButton(QObject::tr("&Make..."), &dialog);
  auto* remove_type = new QPushButton(QObject::tr("&Delete"), &dialog);
  auto* import = new QPushButton(QObject::tr("&Import..."), &dialog);
  for (QPushButton* button : {add, make, remove_type, import}) {
    type_buttons->addWidget(button);
  }
  grid->addLayout(type_buttons, 2, 0);
  auto* field_buttons = new QVBoxLayout;
  auto* insert = new QPushButton(QObject::tr("I&nsert"), &dialog);
  auto* append = new QPushButton(QObject::tr("A&ppend"), &dialog);
  auto* remove_field = new QPushButton(QObject::tr("Re&move"), &dialog);
  for (QPushButton* button : {insert, append, remove_field}) {
    field_buttons->addWidget(button);
  }
  grid->addLayout(field_buttons, 2, 1);
  auto* define = new QPushButton(QObject::tr("Defi&ne..."), &dialog);
  grid->addWidget(define, 2, 2, Qt::AlignTop);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(model.OkEnabled());
  layout->addWidget(buttons);

  bool filling = false;
  auto refresh = [&] {
    // The types list emits currentRowChanged while it is emptied and filled; the flag stops its
    // handler from selecting another type and calling refresh again.
    filling = true;
    types->clear();
    for (const auto& type : model.types()) types->addItem(ToQt(type.name));
    types->setCurrentRow(model.selected());
    // Read before clear, which drops the current row.
    int field_row = fields->currentRow();
    fields->clear();
    if (model.selected() >= 0) {
      for (const std::string& name :
           model.types()[static_cast<size_t>(model.selected())].fields) {
        fields->addItem(ToQt(name));
      }
    }
    // The old row is kept but held within the new list. Removing the last of three fields leaves
    // row 2 against a count of 2, so row 1 is chosen; an empty list gives -1, no row.
    fields->setCurrentRow(std::min(field_row, fields->count() - 1));
    int type_row = field_types->currentRow();
    field_types->clear();
    for (const std::string& name : model.FieldTypeNames()) {
      field_types->addItem(ToQt(name));
    }
    // At the first filling the old row is -1, and this turns it into 0, so Insert and Append start
    // with the first field type chosen, if there is one.
    field_types->setCurrentRow(std::max(0, type_row));
    make->setEnabled(model.MakeEnabled());
    filling = false;
  };
  auto chosen_field_type = [field_types]() -> std::string {
    QListWidgetItem* item = field_types->currentItem();
    // Empty when the list has no current item; Insert and Append then leave the model alone.
    return item != nullptr ? FromQt(item->text()) : std::string();
  };
  QObject::connect(types, &QListWidget::currentRowChanged, &dialog,
                   [&](int row) {
                     if (filling) return;
                     model.Select(row);
                     refresh();
                   });
  QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
    std::string name = AskName(&dialog, QObject::tr("Add Record Type"));
    if (!name.empty()) model.Add(name);
    refresh();
  });
  QObject::connect(make, &QPushButton::clicked, &dialog, [&] {
    std::string name = AskName(&dialog, QObject::tr("Make Record Type"));
    if (!name.empty()) model.Make(name);
    refresh();
  });
  QObject::connect(remove_type, &QPushButton::clicked, &dialog, [&] {
    model.Delete();
    refresh();
  });
  QObject::connect(import, &QPushButton::clicked, &dialog, [&] {
    std::string path = AskFile(&dialog, "Import Record Types",
                               "Definitions (.def)|*.def|", "def", false);
    if (!path.empty()) model.Import(path);
    refresh();
  });
  QObject::connect(insert, &QPushButton::clicked, &dialog, [&] {
    std::string field = chosen_field_type();
    // With no field chosen, as in a type that has none yet, the row is -1 and the insertion goes
    // to position 0.
    if (!field.empty()) model.Insert(field, std::max(0, fields->currentRow()));
    refresh();
  });
  QObject::connect(append, &QPushButton::clicked, &dialog, [&] {
    std::string field = chosen_field_type();
    if (!field.empty()) model.Append(field);
    refresh();
  });
  QObject::connect(remove_field, &QPushButton::clicked, &dialog, [&] {
    // Needs a real row: -1 means no field is chosen.
    if (fields->currentRow() >= 0) model.Remove(fields->currentRow());
    refresh();
  });
  QObject::connect(define, &QPushButton::clicked, &dialog, [&] {
    // The field types may differ afterwards, so the refresh reads their names again.
    model.DefineFields(database_version);
    refresh();
  });
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
