/*
 * Shows one record section of a print format as a page on which elements can be selected, moved
 * and sized with the mouse. The canvas draws in the model's own coordinates and hands mouse
 * positions over unscaled, while the menus and the type list call the model directly. The model
 * reports back through ModelChanged, which updates the type list and pointer text and repaints the
 * canvas. Closing is deferred through the event loop, because it destroys the window.
 */
#include "app/print_format_editor_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/text.h"
#include "print/format_editor.h"

namespace lexora::app {

namespace {

using Grip = print::PrintFormatEditor::Grip;

// QRect's right and bottom are the last pixels inside: x 10 with width 20 gives a right of 29.
QRect ToQt(const shell::Rect& r) { return QRect(r.x, r.y, r.width, r.height); }

// Opposite corners share a diagonal: the F shape runs from top left to bottom right, the B shape
// from top right to bottom left. Without a grip the plain arrow is shown.
Qt::CursorShape CursorFor(Grip grip) {
  switch (grip) {
    case Grip::kInside:
      return Qt::SizeAllCursor;
    case Grip::kLeft:
    case Grip::kRight:
      return Qt::SizeHorCursor;
    case Grip::kTop:
    case Grip::kBottom:
      return Qt::SizeVerCursor;
    case Grip::kTopLeft:
    case Grip::kBottomRight:
      return Qt::SizeFDiagCursor;
    case Grip::kTopRight:
    case Grip::kBottomLeft:
      return Qt::SizeBDiagCursor;
    case Grip::kNone:
      break;
  }
  return Qt::ArrowCursor;
}

// The small squares that show a selection's edges and corners.
void DrawHandles(QPainter& painter, const QRect& r) {
  const int s = 4;
  // Three columns by three rows without the middle one make eight squares. Each is centred on its
  // point: at x 10 it covers 8 to 11.
  for (int x : {r.left(), r.center().x(), r.right()}) {
    for (int y : {r.top(), r.center().y(), r.bottom()}) {
      if (x == r.center().x() && y == r.center().y()) continue;
      painter.fillRect(QRect(x - s / 2, y - s / 2, s, s), Qt::black);
    }
  }
}

}  // namespace

PrintFormatCanvas::PrintFormatCanvas(print::PrintFormatEditor& model,
                                     QWidget* parent)
    : QWidget(parent), model_(model) {
  // One widget pixel is one model unit, which is why neither painting nor mouse handling converts
  // coordinates. The scroll area shows whatever part fits.
  setFixedSize(print::PrintFormatEditor::kPageWidth,
               print::PrintFormatEditor::kPageHeight);
  // Moves have to arrive with no button held as well, for the cursor shape and the pointer
  // position to follow the mouse.
  setMouseTracking(true);
  setAutoFillBackground(false);
}

void PrintFormatCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // With no record type selected there is no section to draw, and the page stays blank.
  if (model_.selected_type() < 0) return;
  const print::RecordSection& section = model_.section();
  // The cell outline is drawn even for a section without a border, dotted instead of solid, so
  // that its extent can be seen while editing.
  QRect cell = ToQt(model_.CellRect());
  painter.setPen(
      QPen(Qt::gray, 1, section.border ? Qt::SolidLine : Qt::DotLine));
  painter.drawRect(cell);
  // Elements are drawn in list order, so a later one covers an earlier one where they overlap.
  for (int i = 0; i < static_cast<int>(section.elements.size()); ++i) {
    const print::FormatElement& element = section.elements[i];
    QRect r = ToQt(model_.ElementRect(i));
    // An element without a border gets a light grey outline, so it can still be found on the page.
    painter.setPen(QPen(element.border ? Qt::black : Qt::lightGray));
    painter.drawRect(r);
    // A fresh font for each element keeps one element's styles from carrying over to the next. An
    // empty face name or a size of 0 leaves the default in place.
    QFont font;
    if (!element.font.face_name.empty()) {
      font.setFamily(app::ToQt(element.font.face_name));
    }
    // A point is a third of a millimetre, as near as the canvas goes.
    if (element.font.points > 0) font.setPixelSize(element.font.points);
    font.setBold(element.font.bold);
    font.setItalic(element.font.italic);
    font.setUnderline(element.font.underline);
    font.setStrikeOut(element.font.strike_out);
    painter.setFont(font);
    // Red is in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128, blue
    // 255. The top byte is not used.
    const uint32_t c = element.font.color;
    painter.setPen(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    int align = element.align == print::Align::kCenter  ? Qt::AlignHCenter
                : element.align == print::Align::kRight ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    painter.drawText(r, align | Qt::AlignTop | Qt::TextWordWrap,
                     app::ToQt(element.text));
  }
  int selected = model_.selected_element();
  // Drawn last, so that no element hides the handles. They surround the selected element, or the
  // cell when the index is negative.
  DrawHandles(painter,
              selected >= 0 ? ToQt(model_.ElementRect(selected)) : cell);
}

void PrintFormatCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint at = event->position().toPoint();
  model_.MouseDown(at.x(), at.y());
}

void PrintFormatCanvas::mouseMoveEvent(QMouseEvent* event) {
  QPoint at = event->position().toPoint();
  model_.MouseMove(at.x(), at.y());
  // Asked after MouseMove, so the grip is looked up in the model's state after the move.
  setCursor(CursorFor(model_.GripAt(at.x(), at.y())));
}

void PrintFormatCanvas::mouseReleaseEvent(QMouseEvent*) { model_.MouseUp(); }

PrintFormatEditorView::PrintFormatEditorView(shell::AppState& app,
                                             print::PrintFormatEditor& model)
    : app_(app), model_(model) {
  setWindowTitle(app::ToQt(model.path()));
  using print::PrintFormatEditor;
  using print::SpecialInsert;

  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("E&xit and Return to Lexora"), this, [this] { Exit(); });
  QMenu* insert = menuBar()->addMenu(tr("&Insert"));
  insert->addAction(tr("&Field..."), this, [this] { model_.InsertField(); });
  insert->addAction(tr("&Text..."), this, [this] { model_.InsertText(); });
  insert->addSeparator();
  const std::pair<const char*, SpecialInsert> kSpecials[] = {
      {"Record Type", SpecialInsert::kRecordType},
      {"Record Name", SpecialInsert::kRecordName},
      {"Record Count", SpecialInsert::kRecordCount},
      {"Page Count", SpecialInsert::kPageCount},
      {"Database Name", SpecialInsert::kDatabaseName},
      {"Date", SpecialInsert::kDate},
      {"Time", SpecialInsert::kTime}};
  for (const auto& [text, which] : kSpecials) {
    insert->addAction(QString::fromLatin1(text), this,
                      [this, which = which] { model_.InsertSpecial(which); });
  }
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->addAction(tr("&Delete"), QKeySequence::Delete, this,
                  [this] { model_.DeleteElement(); });
  edit->addSeparator();
  edit->addAction(tr("&Page..."), this, [this] { model_.EditPage(); });
  edit->addAction(tr("&Record..."), this, [this] { model_.EditRecord(); });
  edit->addAction(tr("&Element..."), this, [this] { model_.EditElement(); });

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 4, 4, 4);
  bar->addWidget(new QLabel(
      QString::fromLatin1(PrintFormatEditor::kRecordTypeLabel), central));
  types_ = new QComboBox(central);
  for (const std::string& name : model.record_types()) {
    types_->addItem(app::ToQt(name));
  }
  bar->addWidget(types_);
  bar->addStretch(1);
  pointer_ = new QLabel(central);
  pointer_->setFont(QFont("monospace"));
  bar->addWidget(pointer_);
  layout->addLayout(bar);
  auto* background = new QScrollArea(central);
  background->setBackgroundRole(QPalette::Dark);
  canvas_ = new PrintFormatCanvas(model, background);
  // The scroll area takes ownership of the canvas.
  background->setWidget(canvas_);
  layout->addWidget(background, 1);
  setCentralWidget(central);
  resize(700, 700);

  // `activated` comes only from the user's choice, not from setCurrentIndex, so ModelChanged can
  // set the index without selecting the type again.
  connect(types_, &QComboBox::activated, this,
          [this](int index) { model_.SelectRecordType(index); });
  // Comes after all widgets are made, since ModelChanged uses the type list, the pointer label and
  // the canvas. The direct call fills them for the first time.
  model_.set_observer(this);
  ModelChanged();
}

void PrintFormatEditorView::ModelChanged() {
  // An index of -1 leaves the type list showing no choice.
  types_->setCurrentIndex(model_.selected_type());
  pointer_->setText(app::ToQt(model_.pointer_text()));
  canvas_->update();
}

void PrintFormatEditorView::Exit() {
  // The model's closing destroys this window: it runs once the event that
  // asked for it is over.
  shell::AppState& app = app_;
  // The callback holds the application state and not `this`, so it does not depend on the window
  // still being there when it runs.
  QTimer::singleShot(0, [&app] { print::ClosePrintFormatEditor(app); });
}

void PrintFormatEditorView::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open for now; the close box then takes the same deferred
  // way out as the menu item.
  event->ignore();
  Exit();
}

}  // namespace lexora::app
