/*
 * Builds a settings dialog whose widgets start from the model and write to it through their
 * signals at once, not on OK. Each widget gets its first value before its signal is connected, so
 * building the dialog writes nothing back. Colours and mouse-button commands go through a second
 * dialog, and the model keeps its values when that one is cancelled. The enabled states are read
 * from the model once, at construction. The application state is only passed on to the choice of
 * the name format.
 */
#include "app/view_options_view.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/color_ref.h"
#include "app/dialog_parts.h"
#include "app/text.h"
#include "program/view_options_model.h"

namespace lexora::app {

ViewOptionsView::ViewOptionsView(shell::AppState& app,
                                 program::ViewOptionsModel& model,
                                 QWidget* parent)
    : QDialog(parent), app_(app), model_(model) {
  setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(this);

  auto* display = new QGroupBox(tr("Display"), this);
  auto* grid = new QGridLayout(display);
  int index = 0;
  for (const program::ViewOptionBox& option : program::ViewOptionBoxes()) {
    auto* box = new QCheckBox(QString::fromLatin1(option.text), display);
    uint32_t bit = option.bit;
    // For this bit the box shows the opposite of the flag, so both directions are flipped: with
    // the flag set the box starts unchecked, since true != true is false, and checking it clears
    // the flag.
    bool inverted = bit == program::kViewMenuBarHidden;
    box->setChecked(model_.flag(bit) != inverted);
    connect(box, &QCheckBox::toggled, this, [this, bit, inverted](bool on) {
      model_.set_flag(bit, on != inverted);
    });
    // Two boxes a row: index 5 goes to row 2, column 1.
    grid->addWidget(box, index / 2, index % 2);
    boxes_.emplace_back(bit, box);
    ++index;
  }
  layout->addWidget(display);

  auto* form = new QFormLayout;
  auto* units = new QLineEdit(ToQt(model_.units()), this);
  units->setMaxLength(static_cast<int>(program::ViewOptionsModel::kMaxUnits));
  connect(units, &QLineEdit::textChanged, this,
          [this](const QString& text) { model_.set_units(FromQt(text)); });
  form->addRow(tr("Measurement &Units:"), units);

  auto* colors = new QHBoxLayout;
  auto* text_color = new QPushButton(tr("Hit &Text Colour..."), this);
  auto* back_color = new QPushButton(tr("Hit Bac&kground..."), this);
  connect(text_color, &QPushButton::clicked, this, [this] {
    ChooseColor(&model_.hit_text_color, tr("Hit Text Colour"));
  });
  connect(back_color, &QPushButton::clicked, this, [this] {
    ChooseColor(&model_.hit_back_color, tr("Hit Background Colour"));
  });
  colors->addWidget(text_color);
  colors->addWidget(back_color);
  form->addRow(tr("Hits:"), colors);

  auto* mouse = new QPushButton(tr("&Mouse Buttons..."), this);
  connect(mouse, &QPushButton::clicked, this, [this] { EditMouseCommands(); });
  auto* names = new QPushButton(tr("&Name Format..."), this);
  names->setEnabled(model_.name_format_enabled());
  connect(names, &QPushButton::clicked, this,
          [this] { model_.ChooseNameFormat(app_); });
  auto* buttons_row = new QHBoxLayout;
  buttons_row->addWidget(mouse);
  buttons_row->addWidget(names);
  form->addRow(QString(), buttons_row);
  layout->addLayout(form);

  auto* database = new QGroupBox(tr("Active Database"), this);
  auto* database_form = new QFormLayout(database);
  auto* source = new QCheckBox(tr("S&ource View"), database);
  source->setChecked(model_.source_view);
  source->setEnabled(model_.source_view_enabled());
  connect(source, &QCheckBox::toggled, this,
          [this](bool on) { model_.source_view = on; });
  database_form->addRow(source);
  auto* bar_row = new QHBoxLayout;
  field_bar_ = new QScrollBar(Qt::Horizontal, database);
  field_bar_->setRange(0, 255);
  field_bar_->setValue(model_.field_bar_width());
  field_bar_->setEnabled(model_.field_bar_enabled());
  field_bar_percent_ = new QLabel(ToQt(model_.FieldBarPercentText()), database);
  // Room for the widest text keeps the bar beside it from changing width as the percentage goes
  // from one digit to three.
  field_bar_percent_->setMinimumWidth(fontMetrics().horizontalAdvance("100%"));
  connect(field_bar_, &QScrollBar::valueChanged, this, [this](int value) {
    // The percentage text is taken from the model, so the model has to have the new width first.
    model_.set_field_bar_width(value);
    field_bar_percent_->setText(ToQt(model_.FieldBarPercentText()));
  });
  bar_row->addWidget(field_bar_, 1);
  bar_row->addWidget(field_bar_percent_);
  auto* bar_label = new QLabel(tr("&Field Bar:"), database);
  bar_label->setBuddy(field_bar_);
  database_form->addRow(bar_label, bar_row);
  layout->addWidget(database);

  layout->addWidget(OkCancelButtons(*this, &model_));
}

// Looks a box up by its flag bit; null when no option has that bit. The dialog owns the box.
QCheckBox* ViewOptionsView::Box(uint32_t bit) const {
  for (const auto& [box_bit, box] : boxes_) {
    if (box_bit == bit) return box;
  }
  return nullptr;
}

// color points into the model and is both the starting colour and the place for the result.
// Cancelling the colour dialog gives an invalid QColor, which leaves the value untouched.
void ViewOptionsView::ChooseColor(uint32_t* color, const QString& title) {
  QColor chosen = QColorDialog::getColor(FromColorRef(*color), this, title);
  if (chosen.isValid()) *color = ToColorRef(chosen);
}

void ViewOptionsView::EditMouseCommands() {
  QDialog dialog(this);
  dialog.setWindowTitle(tr("Mouse Buttons"));
  auto* form = new QFormLayout(&dialog);
  auto* right = new QLineEdit(ToQt(model_.right_button_command()), &dialog);
  auto* middle = new QLineEdit(ToQt(model_.middle_button_command()), &dialog);
  for (QLineEdit* edit : {right, middle}) {
    edit->setMaxLength(
        static_cast<int>(program::ViewOptionsModel::kMaxMouseCommand));
    edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
  }
  form->addRow(tr("&Right Button Command:"), right);
  form->addRow(tr("&Middle Button Command:"), middle);
  form->addRow(OkCancelButtons(dialog));
  // Cancel returns before either command is stored, so both are set together or not at all. The
  // edits can still be read after exec, as they live until dialog goes out of scope.
  if (dialog.exec() != QDialog::Accepted) return;
  model_.set_right_button_command(FromQt(right->text()));
  model_.set_middle_button_command(FromQt(middle->text()));
}

}  // namespace lexora::app
