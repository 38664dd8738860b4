/*
 * Builds and runs the modal properties dialog of one layout item. The input controls start from
 * the model's fields and write back through signals as soon as the user changes them, so nothing
 * is left to copy when the dialog ends. Cancel therefore leaves the edits in the model, and the
 * caller has to go by the returned bool. The handlers hold pointers and references into the model
 * and the dialog, which stay valid because exec() returns before either goes away.
 */
#include "app/layout_item_view.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/color_ref.h"
#include "app/dialog_parts.h"
#include "app/text.h"
#include "layout/item_properties.h"

namespace lexora::app {

namespace {

// The range clamps the starting value: with min 0, a value of -5 shows as 0. The signal is
// connected after this returns, so the clamping itself does not write to the model.
QSpinBox* NumberBox(int value, int min, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(min, 32767);
  box->setValue(value);
  return box;
}

}  // namespace

bool RunItemProperties(layout::ItemPropertiesDialog& model,
                       shell::AppState& app, QWidget* parent) {
  using layout::ItemPropertiesDialog;
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* rows = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  rows->addLayout(form);

  auto number = [&](const char* label, int* value, int min) {
    QSpinBox* box = NumberBox(*value, min, &dialog);
    form->addRow(label, box);
    // The pointer is captured by value, since the parameter is gone by the time the box changes.
    QObject::connect(box, &QSpinBox::valueChanged, &dialog,
                     [value](int v) { *value = v; });
  };
  number("&X:", &model.x, -32768);
  number("&Y:", &model.y, -32768);
  number("&Width:", &model.width, 0);
  number("&Height:", &model.height, 0);

  auto line = [&](const char* label, std::string* value) {
    auto* edit = new QLineEdit(ToQt(*value), &dialog);
    form->addRow(label, edit);
    QObject::connect(edit, &QLineEdit::textChanged, &dialog,
                     [value](const QString& t) { *value = FromQt(t); });
    return edit;
  };
  // Stays null for an item without text; the field button's handler checks for that.
  QLineEdit* text = nullptr;
  if (model.has_text()) {
    text = line(model.kind() == layout::ItemKind::kField ? "Fiel&d:"
                : layout::IsPictureKind(model.kind())    ? "&File:"
                                                         : "&Text:",
                &model.text);
  }
  if (model.has_button()) {
    line("&Caption:", &model.caption);
    line("C&ommand:", &model.command);
  }

  auto check = [&](const char* label, bool* value) {
    auto* box = new QCheckBox(label, &dialog);
    box->setChecked(*value);
    rows->addWidget(box);
    QObject::connect(box, &QCheckBox::toggled, &dialog,
                     [value](bool on) { *value = on; });
  };
  check("&Border", &model.border);
  if (model.has_auto_size()) check("&Auto Size", &model.auto_size);

  auto* align = new QComboBox(&dialog);
  align->addItems({"Left", "Centre", "Right"});
  // The index is cast to and from layout::Align, so the entries have to stay in the order of its
  // values.
  align->setCurrentIndex(static_cast<int>(model.alignment));
  form->addRow("A&lignment:", align);
  QObject::connect(
      align, &QComboBox::currentIndexChanged, &dialog,
      [&model](int i) { model.alignment = static_cast<layout::Align>(i); });

  auto* actions = new QHBoxLayout;
  rows->addLayout(actions);
  auto button = [&](const char* label, auto on_click) {
    auto* push = new QPushButton(label, &dialog);
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of these
    // instead of OK.
    push->setAutoDefault(false);
    actions->addWidget(push);
    QObject::connect(push, &QPushButton::clicked, &dialog, on_click);
  };
  if (model.kind() == layout::ItemKind::kField) {
    button("Fiel&d...", [&model, &app, text] {
      if (model.ChooseField(app) && text != nullptr) {
        // The choice is already in the model; setText shows it, and textChanged writes the same
        // text back.
        text->setText(ToQt(model.text));
      }
    });
  }
  button("&Font...", [&model, &dialog] {
    // A size of 0 or less opens the font dialog at 10 points.
    QFont initial(ToQt(model.font.face_name),
                  model.font.points > 0 ? model.font.points : 10);
    initial.setBold(model.font.weight >= layout::kBoldWeight);
    initial.setItalic(model.font.italic);
    initial.setUnderline(model.font.underline);
    initial.setStrikeOut(model.font.strike_out);
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, initial, &dialog);
    if (!ok) return;
    model.font.face_name = FromQt(font.family());
    model.font.points = font.pointSize();
    // Weight comes back as bold or 400, so a weight between them is not kept after OK.
    model.font.weight = font.bold() ? layout::kBoldWeight : 400;
    model.font.italic = font.italic();
    model.font.underline = font.underline();
    model.font.strike_out = font.strikeOut();
  });
  button("&Colour...", [&model, &dialog] {
    QColor color = QColorDialog::getColor(FromColorRef(model.color), &dialog);
    if (color.isValid()) model.color = ToColorRef(color);
  });
  // The order is recorded without closing the dialog; of several presses the last one counts.
  button("Bring to &Front",
         [&model] { model.order = ItemPropertiesDialog::Order::kFront; });
  button("&Send to Back",
         [&model] { model.order = ItemPropertiesDialog::Order::kBack; });

  rows->addWidget(OkCancelButtons(dialog));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
