#ifndef LEXORA_APP_IMAGE_VIEWER_VIEW_H_
#define LEXORA_APP_IMAGE_VIEWER_VIEW_H_

#include <QImage>
#include <QWidget>
#include <array>

#include "layout/image_viewer.h"
#include "platform/model.h"

class QScrollArea;
class QToolButton;

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class ImageCanvas;

// The image viewer's window: the column of eight buttons on the left and
// the scrolling canvas with the model's pixels at the model's size.
class ImageViewerView : public QWidget, public platform::ModelObserver {
 public:
  // The model lets go of the view when it closes (QtUi::CloseModeless),
  // before the view itself goes.
  ImageViewerView(shell::AppState& app, layout::ImageViewerModel& model);

  void ModelChanged() override;

  // For the view tests.
  QToolButton* button(layout::ImageViewerModel::Button which) const {
    return buttons_[static_cast<int>(which)];
  }
  const QImage& image() const { return image_; }
  QScrollArea* scroll_area() const { return scroll_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Press(layout::ImageViewerModel::Button which);
  void TellCanvasSize();

  shell::AppState& app_;
  layout::ImageViewerModel& model_;
  std::array<QToolButton*, layout::ImageViewerModel::kButtonCount> buttons_{};
  QScrollArea* scroll_ = nullptr;
  ImageCanvas* canvas_ = nullptr;
  QImage image_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_IMAGE_VIEWER_VIEW_H_
