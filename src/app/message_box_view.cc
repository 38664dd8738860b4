/*
 * Lays out a message box from a model measured in font-based units and returns the value of the
 * button pressed. The constructor places everything at fixed positions, Ask() runs the dialog, and
 * the answer travels through answer_, which starts as the escape value.
 */
#include "app/message_box_view.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/text.h"

namespace lexora::app {

MessageBoxView::MessageBoxView(const platform::MessageBoxModel& box,
                               QWidget* parent)
    : QDialog(parent), box_(box), answer_(box.escape_value) {
  setWindowTitle(ToQt(box.caption));
  setFixedSize(ToPixels(0, 0, box.width, box.height).size());

  QStyle::StandardPixmap icon = box.question_sound
                                    ? QStyle::SP_MessageBoxQuestion
                                    : QStyle::SP_MessageBoxWarning;
  // The information icon needs both flags off; a question sound takes the question icon in either
  // case.
  if (!box.standard_box && !box.question_sound) {
    icon = QStyle::SP_MessageBoxInformation;
  }
  auto* picture = new QLabel(this);
  // The icon fits between unit 6 and the text: with text_x 40 it is 30 units wide and ends at 36,
  // leaving a gap of 4.
  QRect icon_place = ToPixels(6, box.text_y, box.text_x - 10, box.text_x - 10);
  int side = std::min(icon_place.width(), icon_place.height());
  picture->setPixmap(style()->standardIcon(icon).pixmap(side, side));
  picture->setGeometry(icon_place.x(), icon_place.y(), side, side);

  auto* text = new QLabel(ToQt(box.text), this);
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setGeometry(
      ToPixels(box.text_x, box.text_y, box.text_width, box.text_height));

  for (size_t i = 0; i < box.buttons.size(); ++i) {
    const auto& model = box.buttons[i];
    auto* button = new QPushButton(ToQt(model.text), this);
    button->setGeometry(ToPixels(model.x, model.y, model.width, model.height));
    uint16_t value = model.value;
    connect(button, &QPushButton::clicked, this, [this, value] {
      // Set before accept() ends the exec() that Ask() is waiting in.
      answer_ = value;
      accept();
    });
    if (static_cast<int>(i) == box.default_button) {
      button->setDefault(true);
      button->setFocus();
    }
    buttons_.push_back(button);
  }
}

// A horizontal unit is a quarter of the average character width, a vertical one an eighth of the
// font height. With a width of 8, 40 units make 80 pixels. Multiplying first keeps the rounding
// loss below one pixel.
QRect MessageBoxView::ToPixels(int x, int y, int width, int height) const {
  const QFontMetrics metrics = fontMetrics();
  auto across = [&](int units) {
    return units * metrics.averageCharWidth() / 4;
  };
  auto down = [&](int units) { return units * metrics.height() / 8; };
  return QRect(across(x), down(y), across(width), down(height));
}

uint16_t MessageBoxView::Ask() {
  if (box_.question_sound) QApplication::beep();
  exec();
  return answer_;
}

// Escape and closing the window both arrive here.
void MessageBoxView::reject() {
  answer_ = box_.escape_value;
  QDialog::reject();
}

}  // namespace lexora::app
