#ifndef LEXORA_APP_BUTTON_BAR_VIEW_H_
#define LEXORA_APP_BUTTON_BAR_VIEW_H_

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

#include "automation/button_bar.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::automation {
class BarPointingModel;
struct BarPicture;
}  // namespace lexora::automation

namespace lexora::app {

// One slot's button: its picture's left image, the right one while it is
// held down.
class BarButtonView : public QAbstractButton {
 public:
  explicit BarButtonView(QWidget* parent);
  void SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
  }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// A button bar, the frame's (owner kFrameWindow) or a database window's:
// the filled slots' buttons where the bar puts them, each with its
// description as the tool tip. Holding one down shows what it does on the
// status bar; clicking it hands its command text on to run.
class ButtonBarView : public QWidget {
 public:
  ButtonBarView(shell::AppState& app, shell::WindowId owner, QWidget* parent);

  // Brings the buttons in line with the bar's slots.
  void Sync();
  BarButtonView* button(int slot) const { return buttons_[slot]; }

  // The person points at a slot: the mouse and keys belong to the bar
  // until the left button is let go or Escape is pressed. True when a slot
  // was picked.
  bool PointAtSlot(automation::BarPointingModel& pointing);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The bar the view shows; none once its window is gone.
  automation::ButtonBar* Bar() const;
  void Clicked(int slot);

  shell::AppState& app_;
  shell::WindowId owner_;
  std::array<BarButtonView*, automation::kBarSlots> buttons_{};
  // What each button was last given, so that only changed pictures are
  // loaded again.
  std::array<std::optional<automation::BarButton>, automation::kBarSlots>
      shown_;
};

// The picture as an image of the view's own.
QImage ToImage(const automation::BarPicture& picture);

}  // namespace lexora::app

#endif  // LEXORA_APP_BUTTON_BAR_VIEW_H_
