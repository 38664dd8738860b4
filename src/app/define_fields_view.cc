/*
 * Builds and runs the dialog that edits the field types held by a model. Handlers pass each change
 * to the model, and refresh then fills the controls again from the selected type; the text boxes
 * and Edit do without that refresh. A flag set while filling keeps the signals it causes from
 * going back to the model. Since changes reach the model as they are made, the result only tells
 * whether the dialog was accepted.
 */
#include "app/define_fields_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/dialog_parts.h"
#include "app/file_dialog_view.h"
#include "app/text.h"
#include "records/define_fields_model.h"
#include "records/field_def.h"
#include "records/type_word.h"

namespace lexora::app {

bool RunDefineFields(records::DefineFieldsModel& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.Title()));
  auto* layout = new QHBoxLayout(&dialog);

  auto* left = new QVBoxLayout;
  auto* list = new QListWidget(&dialog);
  auto* list_label = new QLabel(QObject::tr("&Field Types:"), &dialog);
  list_label->setBuddy(list);
  left->addWidget(list_label);
  left->addWidget(list, 1);
  auto* add = new QPushButton(QObject::tr("&Add..."), &dialog);
  auto* remove = new QPushButton(QObject::tr("&Delete"), &dialog);
  auto* import = new QPushButton(QObject::tr("I&mport..."), &dialog);
  for (QPushButton* button : {add, remove, import}) left->addWidget(button);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* form = new QFormLayout;
  auto* data_type = new QComboBox(&dialog);
  // Items go in the order of kDataTypes, so a combo index is also an index into that table;
  // refresh and the activated handler both rely on it.
  for (const records::DataType& type : records::kDataTypes) {
    data_type->addItem(ToQt(type.name));
  }
  form->addRow(QObject::tr("Data &Type:"), data_type);
  auto* format = new QLineEdit(&dialog);
  form->addRow(QObject::tr("F&ormat Template:"), format);
  auto* contents = new QLineEdit(&dialog);
  form->addRow(QObject::tr("De&fault Contents:"), contents);
  auto* tab_width = new QLineEdit(&dialog);
  form->addRow(QObject::tr("Ta&b Width:"), tab_width);
  auto* max_chars = new QLineEdit(&dialog);
  form->addRow(QObject::tr("Ma&ximum Characters:"), max_chars);
  right->addLayout(form);
  auto* attributes = new QGroupBox(QObject::tr("Attributes"), &dialog);
  auto* grid = new QGridLayout(attributes);
  // Pairs each attribute bit with its box, for refresh and the toggled handlers.
  std::vector<std::pair<uint16_t, QCheckBox*>> boxes;
  int index = 0;
  for (const records::AttributeBox& attribute : records::AttributeBoxes()) {
    auto* box = new QCheckBox(QString::fromLatin1(attribute.text), attributes);
    // Three boxes to a row: index 4 goes to row 1, column 1.
    grid->addWidget(box, index / 3, index % 3);
    boxes.emplace_back(attribute.attribute, box);
    ++index;
  }
  right->addWidget(attributes);
  auto* word_buttons = new QHBoxLayout;
  auto* font = new QPushButton(QObject::tr("Fo&nt..."), &dialog);
  auto* edit = new QPushButton(QObject::tr("&Edit..."), &dialog);
  auto* comment = new QPushButton(QObject::tr("&Comment..."), &dialog);
  for (QPushButton* button : {font, edit, comment}) {
    word_buttons->addWidget(button);
  }
  right->addLayout(word_buttons);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(model.OkEnabled());
  right->addWidget(buttons);
  layout->addLayout(right, 1);

  bool filling = false;
  // Every control shows the selected type again after any change.
  auto refresh = [&] {
    // Emptying and filling the list emits currentRowChanged, and setChecked emits toggled when the
    // state changes. With the flag up those handlers return at once; otherwise Select could get
    // row -1 from the emptied list and refresh would start again inside itself.
    filling = true;
    list->clear();
    for (const records::FieldDef& def : model.list()) {
      list->addItem(ToQt(def.name));
    }
    list->setCurrentRow(model.selected());
    const records::FieldDef* def = model.Selected();
    for (QWidget* control :
         std::initializer_list<QWidget*>{data_type, format, contents, tab_width,
                                         max_chars, font, comment}) {
      control->setEnabled(def != nullptr);
    }
    if (def != nullptr) {
      for (size_t i = 0; i < records::kDataTypes.size(); ++i) {
        if (records::kDataTypes[i].type_word == def->type) {
          data_type->setCurrentIndex(static_cast<int>(i));
        }
      }
      format->setText(ToQt(def->format_template));
      contents->setText(ToQt(def->default_contents));
      tab_width->setText(QString::number(def->tab_width));
      max_chars->setText(ToQt(model.MaxCharsText()));
    }
    for (const auto& [attribute, box] : boxes) {
      // Without a selected type the boxes are cleared and disabled, and the short circuit keeps
      // the model from being asked about an attribute.
      box->setChecked(def != nullptr && model.AttributeShown(attribute));
      box->setEnabled(def != nullptr && model.AttributeEnabled(attribute));
    }
    edit->setEnabled(model.EditEnabled());
    remove->setEnabled(def != nullptr);
    filling = false;
  };
  QObject::connect(list, &QListWidget::currentRowChanged, &dialog,
                   [&](int row) {
                     if (filling) return;
                     model.Select(row);
                     refresh();
                   });
  QObject::connect(data_type, &QComboBox::activated, &dialog, [&](int i) {
    uint16_t type_word = records::kDataTypes[static_cast<size_t>(i)].type_word;
    // activated comes only from the user, so no filling check is needed here. A data type the
    // model does not allow is not set, and the refresh puts the combo back to the selected type's
    // own entry.
    if (model.DataTypeEnabled(type_word)) model.SetDataType(type_word);
    refresh();
  });
  for (const auto& [attribute, box] : boxes) {
    // Copied into the handler by value, as this variable lasts for just one pass of the loop while
    // the handler runs later, during exec.
    uint16_t bit = attribute;
    QObject::connect(box, &QCheckBox::toggled, &dialog, [&, bit](bool on) {
      if (filling) return;
      model.SetAttribute(bit, on);
      refresh();
    });
  }
  // textEdited is emitted for typing but not for setText, so refresh can fill these lines without
  // a call back into the model. No refresh follows a change, which leaves the cursor and
  // half-typed text alone. The setter is captured by value because it is a parameter that is gone
  // when typing starts.
  auto text_box = [&](QLineEdit* line, auto set) {
    QObject::connect(
        line, &QLineEdit::textEdited, &dialog,
        [&model, set](const QString& text) { (model.*set)(FromQt(text)); });
  };
  text_box(format, &records::DefineFieldsModel::SetFormatTemplate);
  text_box(contents, &records::DefineFieldsModel::SetDefaultContents);
  text_box(tab_width, &records::DefineFieldsModel::SetTabWidth);
  text_box(max_chars, &records::DefineFieldsModel::SetMaxChars);
  QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
    bool ok = false;
    QString name = QInputDialog::getText(&dialog, QObject::tr("Add Field Type"),
                                         QObject::tr("&Name:"),
                                         QLineEdit::Normal, QString(), &ok);
    // Cancel or a name of nothing but spaces adds no type.
    if (ok && !name.trimmed().isEmpty()) model.Add(FromQt(name.trimmed()));
    refresh();
  });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    model.Delete();
    refresh();
  });
  QObject::connect(import, &QPushButton::clicked, &dialog, [&] {
    std::string path = AskFile(&dialog, "Import Field Types",
                               "Definitions (.def)|*.def|", "def", false);
    if (!path.empty()) model.Import(path);
    refresh();
  });
  QObject::connect(font, &QPushButton::clicked, &dialog, [&] {
    model.ChooseFont();
    refresh();
  });
  QObject::connect(edit, &QPushButton::clicked, &dialog, [&] { model.Edit(); });
  QObject::connect(comment, &QPushButton::clicked, &dialog, [&] {
    model.Comment();
    refresh();
  });
  refresh();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
