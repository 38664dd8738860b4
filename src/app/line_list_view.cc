/*
 * Paints a fixed number of text rows and maps a y coordinate back to a row. Painting asks the
 * subclass for one line at a time, so a subclass changes what is seen by changing what LineAt()
 * returns and updating the widget. Painting and RowAt() share the same top offset and line height,
 * which have to stay in step for clicks to hit the row drawn there.
 */
#include "app/line_list_view.h"

#include <QPainter>

namespace lexora::app {
namespace {

constexpr int kTop = 2;
constexpr int kTextInset = 4;

}  // namespace

LineListView::LineListView(int columns, int rows, QWidget* parent)
    : QWidget(parent), rows_(rows) {
  setMinimumSize(fontMetrics().averageCharWidth() * columns,
                 LineHeight() * rows + 2 * kTop);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int LineListView::LineHeight() const { return fontMetrics().height(); }

int LineListView::RowAt(int y) const { return (y - kTop) / LineHeight(); }

void LineListView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  int height = LineHeight();
  for (int row = 0; row < rows_; ++row) {
    Line line = LineAt(row);
    if (line.blank) continue;
    QRect band(0, kTop + row * height, width(), height);
    // Current wins over dimmed when a line is both.
    if (line.current) {
      painter.fillRect(band, palette().highlight());
      painter.setPen(palette().highlightedText().color());
    } else if (line.dimmed) {
      painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    } else {
      painter.setPen(palette().text().color());
    }
    // The shift moves the left edge alone: a shift of 10 starts the text at -6.
    painter.drawText(band.adjusted(kTextInset - shift(), 0, -kTextInset, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     line.text);
  }
  painter.setPen(palette().mid().color());
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace lexora::app
