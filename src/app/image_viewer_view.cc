/*
 * Shows an ImageViewerModel in a window and turns clicks, keys, scrolling and resizing into calls
 * on it. The model holds the shown size, the scroll position and the button states; ModelChanged
 * copies its pixels into image_ and sets the widgets from it, and ImageCanvas paints image_
 * through a reference. Scroll bar moves go back through SetScroll, and the room for the picture
 * through TellCanvasSize. Closing the window closes the model too.
 */
#include "app/image_viewer_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/text.h"
#include "shell/app_state.h"

namespace lexora::app {

using Button = layout::ImageViewerModel::Button;

// Draws the picture at the size the model gives, on white where it is
// transparent, or the model's message where there is no picture.
class ImageCanvas : public QWidget {
 public:
  // Keeps references, so the view's image_ and the model must still be there at each paint. A new
  // image_ shows at the next update() with nothing handed over.
  ImageCanvas(const QImage& image, const layout::ImageViewerModel& model)
      : image_(image), model_(model) {
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (image_.isNull()) {
      painter.drawText(rect(), Qt::AlignCenter, ToQt(model_.error_text()));
      return;
    }
    // Smoothed when made smaller; enlarged, each pixel stays a square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          model_.shown_width() < image_.width());
    painter.drawImage(QRect(0, 0, model_.shown_width(), model_.shown_height()),
                      image_);
  }

 private:
  const QImage& image_;
  const layout::ImageViewerModel& model_;
};

namespace {

struct ButtonFace {
  Button which;
  const char* text;
};

// The order is that of the column, top to bottom. buttons_ is indexed by the enum's value instead,
// so rows here can move freely, but each value must be below kButtonCount.
constexpr ButtonFace kFaces[] = {
    {Button::kZoomIn, "+"},      {Button::kZoomOut, "-"},
    {Button::kFit, "Fit"},       {Button::kRotate, "Turn"},
    {Button::kInvert, "Invert"}, {Button::kPreviousPage, "<"},
    {Button::kNextPage, ">"},    {Button::kPrint, "Print"},
};

}  // namespace

ImageViewerView::ImageViewerView(shell::AppState& app,
                                 layout::ImageViewerModel& model)
    : QWidget(nullptr), app_(app), model_(model) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(2, 2, 2, 2);
  for (const ButtonFace& face : kFaces) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromLatin1(face.text));
    b->setToolTip(ToQt(model_.button_tip(face.which)));
    b->setFixedWidth(56);
    // Keeps a click from moving the keyboard focus to the button.
    b->setFocusPolicy(Qt::NoFocus);
    Button which = face.which;
    connect(b, &QToolButton::clicked, this, [this, which] { Press(which); });
    column->addWidget(b);
    buttons_[static_cast<int>(face.which)] = b;
  }
  column->addStretch();
  row->addLayout(column);

  scroll_ = new QScrollArea(this);
  scroll_->setBackgroundRole(QPalette::Dark);
  canvas_ = new ImageCanvas(image_, model_);
  // The scroll area takes ownership and, not being set to resize its widget, leaves the canvas at
  // the size ModelChanged gives it. The scroll ranges follow from that size.
  scroll_->setWidget(canvas_);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->installEventFilter(this);
  row->addWidget(scroll_, 1);
  connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int x) { model_.SetScroll(x, model_.scroll_y()); });
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int y) { model_.SetScroll(model_.scroll_x(), y); });

  setFocusPolicy(Qt::StrongFocus);
  resize(640, 480);
  // Comes last, since ModelChanged uses the buttons, the canvas and the scroll area.
  model_.set_observer(this);
  ModelChanged();
}

void ImageViewerView::ModelChanged() {
  setWindowTitle(ToQt(model_.dialog_name()));
  // The rows must be packed: the stride given below is width * 4, so 100 pixels take 400 bytes
  // with no padding after them.
  const layout::Picture& pixels = model_.pixels();
  if (model_.has_picture() && pixels.width > 0) {
    // Pixels are 0xAARRGGBB words, which is how this image format holds
    // them; the copy owns its bytes.
    image_ = QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()),
                    pixels.width, pixels.height, pixels.width * 4,
                    QImage::Format_ARGB32)
                 .copy();
    canvas_->resize(model_.shown_width(), model_.shown_height());
  } else {
    image_ = QImage();
    // The canvas fills the viewport so that the centred message is in the middle of what is
    // visible.
    canvas_->resize(scroll_->viewport()->size());
  }
  for (const ButtonFace& face : kFaces) {
    buttons_[static_cast<int>(face.which)]->setEnabled(
        model_.button_enabled(face.which));
  }
  // Both are read before either bar moves, because setting a bar can run its valueChanged handler,
  // which writes to the model through SetScroll.
  int x = model_.scroll_x(), y = model_.scroll_y();
  scroll_->horizontalScrollBar()->setValue(x);
  scroll_->verticalScrollBar()->setValue(y);
  canvas_->update();
}

// Shift counts as it is held when the click is handled; a press the model answers with false
// beeps.
void ImageViewerView::Press(Button which) {
  bool shift = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0;
  if (!model_.Press(which, shift)) QApplication::beep();
}

void ImageViewerView::keyPressEvent(QKeyEvent* event) {
  using Key = layout::ImageViewerModel::Key;
  Key key;
  switch (event->key()) {
    case Qt::Key_PageUp:
      key = Key::kPageUp;
      break;
    case Qt::Key_Up:
      key = Key::kUp;
      break;
    case Qt::Key_PageDown:
      key = Key::kPageDown;
      break;
    case Qt::Key_Down:
      key = Key::kDown;
      break;
    case Qt::Key_Home:
      key = Key::kHome;
      break;
    case Qt::Key_End:
      key = Key::kEnd;
      break;
    default:
      // Other keys, Left and Right among them, go to the base class and make no beep.
      QWidget::keyPressEvent(event);
      return;
  }
  if (!model_.PressKey(key)) QApplication::beep();
}

// maximumViewportSize is the room with no scroll bars showing, so the size told to the model does
// not change as the bars come and go.
void ImageViewerView::TellCanvasSize() {
  QSize inside = scroll_->maximumViewportSize();
  model_.SetCanvasSize(inside.width(), inside.height());
}

bool ImageViewerView::eventFilter(QObject* watched, QEvent* event) {
  // The scroll area gets its size from the layout, after the window's.
  if (watched == scroll_ && event->type() == QEvent::Resize) TellCanvasSize();
  // The filter only listens: the base returns false, and the scroll area still gets its event.
  return QWidget::eventFilter(watched, event);
}

void ImageViewerView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Coming to the front, the viewer catches up with a record shown while
  // it was behind.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    model_.Follow();
  }
}

// The address is compared first, so that a viewer the app has since replaced is left alone. model_
// is not to be used after CloseImageViewer.
void ImageViewerView::closeEvent(QCloseEvent* event) {
  // The viewer goes with its window: the model at once, this view once the
  // event has been handled (QtUi::CloseModeless).
  if (app_.image_viewer.get() == &model_) layout::CloseImageViewer(app_);
  QWidget::closeEvent(event);
}

}  // namespace lexora::app
