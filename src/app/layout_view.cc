/*
 * Turns the layout model's output into Qt drawing and Qt buttons. Painting walks the draw
 * operations in the order the model gives them, so later ones cover earlier ones. The buttons are
 * real child widgets instead, and Sync() matches them by position to the model's current list.
 * Both paths share the font and rectangle conversions, which keeps button captions and painted
 * texts alike.
 */
#include "app/layout_view.h"

#include <QImage>
#include <QPainter>

#include "app/color_ref.h"
#include "app/qt_font_metrics.h"
#include "app/text.h"
#include "engine/database_state.h"
#include "layout/layout_paint.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::app {

namespace {

// Without a face name the default QFont is used and the item's size, weight and styles are
// ignored.
QFont ItemQtFont(const layout::ItemFont& font) {
  if (font.face_name.empty()) return QFont();
  QFont qt = ToQtFont(platform::FontSpec{font.face_name, font.points,
                                         font.weight >= layout::kBoldWeight,
                                         font.italic});
  qt.setUnderline(font.underline);
  qt.setStrikeOut(font.strike_out);
  return qt;
}

QRect RectToQt(const shell::Rect& rect) {
  return QRect(rect.x, rect.y, rect.width, rect.height);
}

Qt::Alignment AlignmentOf(layout::Align align) {
  switch (align) {
    case layout::Align::kCentre:
      return Qt::AlignHCenter;
    case layout::Align::kRight:
      return Qt::AlignRight;
    case layout::Align::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

void PaintRecordLayout(QPainter& painter, const shell::AppState& app,
                       const engine::DatabaseState& db) {
  using Kind = layout::LayoutDrawOp::Kind;
  const QPalette palette;
  for (const layout::LayoutDrawOp& op : layout::PaintLayout(app, db)) {
    const QRect rect = RectToQt(op.rect);
    // Saved and restored around each operation, so that a text's clip rectangle does not cut off
    // what is drawn next.
    painter.save();
    switch (op.kind) {
      case Kind::kText:
        painter.setClipRect(rect);
        painter.setFont(ItemQtFont(op.font));
        painter.setPen(FromColorRef(op.color));
        painter.drawText(
            rect, AlignmentOf(op.alignment) | Qt::AlignTop | Qt::TextWordWrap,
            ToQt(op.text));
        break;
      case Kind::kFrame:
        painter.setPen(FromColorRef(op.color));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's size, so a width of 10 is
        // drawn as 9 to stay inside.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
      case Kind::kFill:
        painter.fillRect(rect, FromColorRef(op.color));
        break;
      case Kind::kBorder: {
        // Sunken: shadow above and left, highlight below and right.
        QRect outside = rect.adjusted(-1, -1, 1, 1);
        painter.setPen(palette.color(QPalette::Dark));
        painter.drawLine(outside.topLeft(), outside.topRight());
        painter.drawLine(outside.topLeft(), outside.bottomLeft());
        painter.setPen(palette.color(QPalette::Light));
        painter.drawLine(outside.bottomLeft(), outside.bottomRight());
        painter.drawLine(outside.topRight(), outside.bottomRight());
        break;
      }
      case Kind::kGrid:
        painter.setPen(palette.color(QPalette::Dark));
        // The step has to be positive or the loops never end. With a height of 20 and a grid of 8,
        // the rows are at 0, 8 and 16.
        for (int y = 0; y < rect.height(); y += op.grid) {
          for (int x = 0; x < rect.width(); x += op.grid) {
            painter.drawPoint(x, y);
          }
        }
        break;
      case Kind::kPicture: {
        // The pixels are 0xAARRGGBB, as the image format holds them.
        const layout::Picture& picture = *op.picture;
        // QImage does not copy this buffer, so the picture has to stay alive until drawImage has
        // scaled it into the rectangle.
        QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()),
                     picture.width, picture.height, picture.width * 4,
                     QImage::Format_ARGB32);
        painter.drawImage(rect, image);
        break;
      }
      case Kind::kMark:
        painter.setPen(
            QPen(palette.color(QPalette::Highlight), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // For an item covering pixels 0 to 9 the mark runs from -2 to 11, just outside the sunken
        // border at -1 and 10.
        painter.drawRect(rect.adjusted(-2, -2, 1, 1));
        break;
    }
    painter.restore();
  }
}

// Reuses the buttons at the same positions, then removes or adds at the end: going from three to
// one hides two. When the window is gone the model list stays empty and every button goes.
void LayoutButtonsView::Sync() {
  shell::DatabaseWindow* window = app_.frame.Find(id_);
  std::vector<layout::LayoutButton> model;
  if (window != nullptr) model = layout::LayoutButtons(window->database());
  while (buttons_.size() > model.size()) {
    buttons_.back()->hide();
    // Deletion waits for the event loop, as Sync may run inside this button's own click; hiding
    // takes it off the screen at once.
    buttons_.back()->deleteLater();
    buttons_.pop_back();
  }
  items_.resize(model.size());
  for (size_t i = 0; i < model.size(); ++i) {
    if (i == buttons_.size()) {
      auto* button = new QPushButton(parent_);
      // The item is looked up at click time, because a reused button can stand for another item
      // after a later Sync. The handler keeps `this`, so the view has to outlive its buttons.
      QObject::connect(button, &QPushButton::clicked, [this, i] {
        if (shell::DatabaseWindow* w = app_.frame.Find(id_)) {
          layout::PressLayoutButton(app_, w->database(), items_[i]);
        }
      });
      buttons_.push_back(button);
    }
    QPushButton* button = buttons_[i];
    items_[i] = model[i].item;
    button->setText(ToQt(model[i].caption));
    button->setFont(ItemQtFont(model[i].font));
    button->setGeometry(RectToQt(model[i].rect));
    button->show();
  }
}

}  // namespace lexora::app
