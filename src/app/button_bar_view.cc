/*
 * Draws a bar of picture buttons and passes presses on them to the bar's model. The buttons are
 * made once, one per slot, and Sync then shows, hides or redraws them as the slots change. A press
 * holds the slot, a release refreshes the status bar, and a click releases the slot and runs what
 * was posted. The bar is looked up afresh whenever it is needed, because its window may be gone.
 * PointAtSlot instead takes over mouse and keyboard in an event loop of its own until the pointing
 * ends.
 */
#include "app/button_bar_view.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/frame_window.h"
#include "app/text.h"
#include "automation/bar_picture.h"
#include "automation/button_bar_commands.h"
#include "automation/button_bars.h"
#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::app {
namespace {

// Ends pointing at the bar: the left button let go, or Escape.
class PointingFilter : public QObject {
 public:
  PointingFilter(QWidget* bar, QEventLoop& loop,
                 automation::BarPointingModel& pointing)
      : bar_(bar), loop_(loop), pointing_(pointing) {}

  bool picked = false;

 protected:
  // Installed on the application, so it sees events before the widgets do, and returning true
  // swallows them. Presses, double clicks and keys are eaten so that nothing else reacts while
  // pointing; other events, such as moves and paints, go through.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        QPoint at = bar_->mapFromGlobal(mouse->globalPosition().toPoint());
        // ReleasedAt is asked only for a release inside the bar, so one outside ends the pointing
        // with picked still false. The global position is mapped to the bar because the event may
        // be meant for another object.
        picked = bar_->rect().contains(at) && pointing_.ReleasedAt(at.x());
        loop_.quit();
        return true;
      }
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
          loop_.quit();
        }
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyRelease:
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget* bar_;
  QEventLoop& loop_;
  automation::BarPointingModel& pointing_;
};

}  // namespace

QImage ToImage(const automation::BarPicture& picture) {
  // This first QImage only borrows the pixels; copy makes one that owns them. Without it the image
  // would point into freed memory once the BarPicture is gone.
  return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()),
                automation::BarPicture::kWidth, automation::BarPicture::kHeight,
                QImage::Format_ARGB32)
      .copy();
}

BarButtonView::BarButtonView(QWidget* parent) : QAbstractButton(parent) {
  // Tab gives a button the focus but a click does not, so the keyboard stays where it was when a
  // button is clicked.
  setFocusPolicy(Qt::TabFocus);
  setFixedSize(automation::kBarButtonSide, automation::kBarButtonSide);
}

QSize BarButtonView::sizeHint() const {
  return QSize(automation::kBarButtonSide, automation::kBarButtonSide);
}

void BarButtonView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int side = automation::kBarButtonSide;
  painter.drawImage(QPoint(0, 0), picture_,
                    QRect(isDown() ? side : 0, 0, side, side));
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    // An outline drawn with a one-pixel pen covers one pixel more than its rectangle's width and
    // height, so -4 on the right and bottom leaves the same 3-pixel margin as 3 on the left and
    // top.
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

ButtonBarView::ButtonBarView(shell::AppState& app, shell::WindowId owner,
                             QWidget* parent)
    : QWidget(parent), app_(app), owner_(owner) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  for (int slot = 0; slot < automation::kBarSlots; ++slot) {
    auto* button = new BarButtonView(this);
    shell::Rect place = automation::BarButtonRect(slot);
    button->setGeometry(place.x, place.y, place.width, place.height);
    button->hide();
    connect(button, &QAbstractButton::pressed, this, [this, slot] {
      if (automation::ButtonBar* bar = Bar()) {
        automation::HoldBarButton(app_, *bar, slot);
      }
    });
    // Qt emits released before clicked, so the status is refreshed first and the click's command
    // runs after it.
    connect(button, &QAbstractButton::released, this,
            [this] { shell::RefreshStatus(app_); });
    connect(button, &QAbstractButton::clicked, this,
            [this, slot] { Clicked(slot); });
    buttons_[slot] = button;
  }
  Sync();
}

automation::ButtonBar* ButtonBarView::Bar() const {
  if (owner_ == shell::kFrameWindow) return &app_.frame_button_bar;
  shell::DatabaseWindow* window = app_.frame.Find(owner_);
  return window != nullptr ? &window->database().button_bar : nullptr;
}

void ButtonBarView::Sync() {
  automation::ButtonBar* bar = Bar();
  for (int slot = 0; slot < automation::kBarSlots; ++slot) {
    const std::optional<automation::BarButton>& wanted =
        bar != nullptr ? bar->slots[slot] : std::nullopt;
    BarButtonView* button = buttons_[slot];
    if (wanted == shown_[slot] && button->isVisible() == wanted.has_value()) {
      continue;
    }
    shown_[slot] = wanted;
    if (!wanted) {
      button->hide();
      continue;
    }
    button->SetPicture(
        ToImage(automation::LoadBarPicture(app_, wanted->picture)));
    QString tip = ToQt(automation::PressedButtonText(*wanted));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->show();
  }
}

void ButtonBarView::Clicked(int slot) {
  automation::ButtonBar* bar = Bar();
  if (bar == nullptr) return;
  automation::ReleaseBarButton(app_, *bar, slot, /*over_button=*/true);
  // The command runs once the click is over, as posted text does.
  if (auto* frame = dynamic_cast<FrameWindow*>(window())) frame->RunPosted();
}

bool ButtonBarView::PointAtSlot(automation::BarPointingModel& pointing) {
  if (!isVisible()) return false;
  QEventLoop loop;
  PointingFilter filter(this, loop, pointing);
  // The loop and the filter live on the stack, so the filter has to come off the application
  // before returning. The grabs follow the visibility test, as Qt lets only a visible widget grab,
  // and they bring in releases outside the bar too.
  qApp->installEventFilter(&filter);
  grabMouse(Qt::PointingHandCursor);
  grabKeyboard();
  loop.exec();
  releaseKeyboard();
  releaseMouse();
  qApp->removeEventFilter(&filter);
  return filter.picked;
}

void ButtonBarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int bottom = height() - 1;
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, 0, width() - 1, 0);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
  painter.setPen(Qt::black);
  painter.drawLine(0, bottom, width() - 1, bottom);
}

}  // namespace lexora::app
