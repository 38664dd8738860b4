/*
 * Draws an IndexPanel's lines beside a scroll bar and turns wheel, bar and mouse input into calls.
 * Scrolling goes to the panel directly, clicks to the callbacks the owner has set. The position is
 * the panel's: after a step or a page the bar is set from scroll_position(), and Refresh brings
 * both the bar and the lines into step with the panel.
 */
#include "app/index_panel_view.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/line_list_view.h"
#include "app/text.h"
#include "search/index_panel.h"

namespace lexora::app {

using search::IndexPanel;

class IndexPanelView::Lines : public LineListView {
 public:
  explicit Lines(IndexPanelView& owner)
      : LineListView(40, IndexPanel::kLines, &owner), owner_(owner) {
    setObjectName("index_panel_lines");
  }

 protected:
  Line LineAt(int row) override {
    const auto& lines = owner_.panel_.lines();
    // Rows past the panel's last line get a default Line: with 7 lines, row 6 is the last one
    // filled from the panel.
    if (row < 0 || static_cast<size_t>(row) >= lines.size()) return {};
    const IndexPanel::Line& line = lines[static_cast<size_t>(row)];
    return {.blank = line.blank,
            .current = line.current,
            .dimmed = line.other_field,
            .text = ToQt(line.text)};
  }

  void mousePressEvent(QMouseEvent* event) override {
    // An empty std::function throws when called, so it is tested first. Redrawing after the click
    // is left to the callback.
    if (event->button() == Qt::LeftButton && owner_.clicked_) {
      owner_.clicked_(owner_.RowAt(static_cast<int>(event->position().y())));
    }
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && owner_.double_clicked_) {
      owner_.double_clicked_();
    }
  }

  // The wheel moves a distinct value a notch, as the scroll bar's arrows.
  void wheelEvent(QWheelEvent* event) override {
    // A notch is 120: a delta of 240 gives two LineUp calls, and -180 truncates to -1 for one
    // LineDown.
    int notches = event->angleDelta().y() / 120;
    for (; notches > 0; --notches) owner_.panel_.LineUp();
    for (; notches < 0; ++notches) owner_.panel_.LineDown();
    owner_.Refresh();
  }

 private:
  IndexPanelView& owner_;
};

IndexPanelView::IndexPanelView(IndexPanel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  lines_ = new Lines(*this);
  bar_ = new QScrollBar(Qt::Vertical, this);
  bar_->setObjectName("index_panel_bar");
  // The range is fixed whatever lines are shown, so scroll_position() must be a place on this
  // scale and not a row.
  bar_->setRange(0, IndexPanel::kScrollMax);
  bar_->setPageStep(IndexPanel::kPage);
  layout->addWidget(lines_);
  layout->addWidget(bar_);
  // actionTriggered comes after the bar has worked out its new slider position but before its
  // value changes, so a position set in here is the one that is kept.
  QObject::connect(bar_, &QScrollBar::actionTriggered, this, [this](int act) {
    switch (act) {
      case QAbstractSlider::SliderSingleStepSub:
        panel_.LineUp();
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        panel_.LineDown();
        break;
      case QAbstractSlider::SliderPageStepSub:
        panel_.PageUp();
        break;
      case QAbstractSlider::SliderPageStepAdd:
        panel_.PageDown();
        break;
      case QAbstractSlider::SliderToMinimum:
        panel_.First();
        break;
      case QAbstractSlider::SliderToMaximum:
        panel_.Last();
        break;
      case QAbstractSlider::SliderMove:
        panel_.Thumb(bar_->sliderPosition());
        return;  // the box stays under the mouse while dragged
      default:
        return;
    }
    // The panel, not the bar's own step, says where the box stands.
    bar_->setSliderPosition(panel_.scroll_position());
  });
  Refresh();
}

void IndexPanelView::Refresh() {
  // A held box is left alone, so a Refresh during a drag redraws only the lines.
  if (!bar_->isSliderDown()) {
    QSignalBlocker block(bar_);
    bar_->setValue(panel_.scroll_position());
  }
  lines_->update();
}

QWidget* IndexPanelView::lines() const { return lines_; }

int IndexPanelView::RowAt(int y) const { return lines_->RowAt(y); }

}  // namespace lexora::app
