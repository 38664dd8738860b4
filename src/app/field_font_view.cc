/*
 * Runs a modal font dialog on a model: the model's font fills Qt's chooser, a colour list joins it
 * when effects are on, and the choices are written back only after OK. Cancel returns false with
 * the model unchanged.
 */
#include "app/field_font_view.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/color_ref.h"
#include "app/dialog_parts.h"
#include "app/text.h"
#include "records/field_font_dialog.h"

namespace lexora::app {
namespace {

QIcon Swatch(uint32_t color) {
  QPixmap swatch(16, 12);
  swatch.fill(FromColorRef(color));
  return QIcon(swatch);
}

// The model's colours, and at the end the one held when it is none of them.
QComboBox* ColorList(const records::FieldFontDialog& model, QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (const auto& color : records::FieldFontDialog::kColors) {
    list->addItem(Swatch(color.value), QString::fromLatin1(color.name));
  }
  int index = model.ColorIndex();
  if (index < 0) {
    // The extra entry comes after the table, so with n colours its index is n.
    list->addItem(Swatch(model.color), QObject::tr("Custom"));
    index = list->count() - 1;
  }
  list->setCurrentIndex(index);
  return list;
}

}  // namespace

bool RunFieldFont(records::FieldFontDialog& model, QWidget* parent) {
  records::FontDesc& desc = model.font;
  QFont font(ToQt(desc.face_name));
  // QFont needs a positive size, so a height of zero or less opens as 10.
  font.setPointSize(desc.height > 0 ? desc.height : 10);
  // Only two weights survive the dialog: 600 opens as not bold, and OK stores 400.
  font.setBold(desc.weight >= 700);
  font.setItalic(desc.italic != 0);
  font.setUnderline(desc.underline != 0);
  font.setStrikeOut(desc.strike_out != 0);

  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  // Qt's chooser without its own buttons, as a part of this dialog.
  auto* fonts = new QFontDialog(font, &dialog);
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // A QDialog is a window of its own even with a parent; this flag makes it an ordinary child that
  // the layout can hold.
  fonts->setWindowFlags(Qt::Widget);
  layout->addWidget(fonts);
  QComboBox* colors = nullptr;
  if (model.with_effects) {
    auto* form = new QFormLayout;
    colors = ColorList(model, &dialog);
    form->addRow(QObject::tr("&Colour:"), colors);
    layout->addLayout(form);
  }
  layout->addWidget(OkCancelButtons(dialog));
  if (dialog.exec() != QDialog::Accepted) return false;

  QFont chosen = fonts->currentFont();
  desc.face_name = FromQt(chosen.family());
  // pointSize() is -1 for a font sized in pixels; the old height then stays.
  desc.height = static_cast<int16_t>(chosen.pointSize() > 0 ? chosen.pointSize()
                                                            : desc.height);
  desc.weight = static_cast<int16_t>(chosen.bold() ? 700 : 400);
  desc.italic = chosen.italic() ? 1 : 0;
  if (model.with_effects) {
    desc.underline = chosen.underline() ? 1 : 0;
    desc.strike_out = chosen.strikeOut() ? 1 : 0;
    // `colors` is set under the same flag, so it is not null here.
    model.ChooseColor(colors->currentIndex());
  }
  return true;
}

}  // namespace lexora::app
