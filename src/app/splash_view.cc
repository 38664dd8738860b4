/*
 * Paints a frameless splash with the product name in the upper two thirds and the version below
 * it, until a timer or a click closes it.
 */
#include "app/splash_view.h"

#include <QPainter>
#include <QTimer>

#include "app/text.h"

namespace lexora::app {
namespace {

QFont NameFont() {
  QFont font("Arial");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(shell::SplashModel::kNamePixels);
  font.setBold(true);
  return font;
}

}  // namespace

SplashView::SplashView(const shell::SplashModel& model, QWidget* frame)
    : QWidget(frame, Qt::SplashScreen | Qt::FramelessWindowHint),
      model_(model) {
  // Closing deletes the widget, so it has to be made with new. A click before the time is up also
  // drops the pending timer call, which is bound to this object.
  setAttribute(Qt::WA_DeleteOnClose);
  QFontMetrics name(NameFont());
  int width = name.horizontalAdvance(ToQt(model_.product_name)) + 80;
  resize(width, name.height() * 3);
  if (frame != nullptr) {
    move(frame->geometry().center() - rect().center());
  }
  QTimer::singleShot(static_cast<int>(model_.milliseconds), this,
                     &QWidget::close);
}

void SplashView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::Mid));
  // An outline of one pixel reaches one further right and down than its rectangle, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(NameFont());
  QRect upper = rect().adjusted(0, 0, 0, -height() / 3);
  painter.drawText(upper, Qt::AlignCenter, ToQt(model_.product_name));
  painter.setFont(font());
  QRect lower = rect().adjusted(0, height() * 2 / 3 - 8, 0, 0);
  painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop,
                   ToQt(model_.version));
}

void SplashView::mousePressEvent(QMouseEvent*) { close(); }

}  // namespace lexora::app
