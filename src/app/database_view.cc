/*
 * Shows the record of one database window: a field area inside a scroll area, with an editor
 * widget per field. The window is looked up by its id whenever its state is needed, and nothing is
 * done once it no longer exists. Sync pulls the model's state into the widgets: it matches editors
 * to fields, places them, sizes the area, moves the focus and ends with SyncScrolling, which
 * copies ranges and positions to the scroll bars. The other way, mouse events go to the layout and
 * record models, and scroll bar moves come back through scrollContentsBy. syncing_ keeps the two
 * directions apart.
 */
#include "app/database_view.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "app/field_editor_view.h"
#include "app/layout_view.h"
#include "app/qt_font_metrics.h"
#include "app/text.h"
#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "layout/layout_editor.h"
#include "program/database_windows.h"
#include "records/field_paint.h"
#include "records/record_view_column.h"
#include "records/record_view_lines.h"
#include "records/record_view_state.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::app {

// The field area: it draws the field-name column as the record view model
// paints it and hands the mouse in it to the model.
class FieldArea : public QWidget {
 public:
  FieldArea(shell::AppState& app, shell::WindowId id, QWidget* parent)
      : QWidget(parent), app_(app), id_(id) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Moves must arrive with no button held too, so that the cursor can take the resize shape
    // before anything is pressed.
    setMouseTracking(true);
  }

  engine::DatabaseState* Database() const {
    shell::DatabaseWindow* window = app_.frame.Find(id_);
    return window != nullptr ? &window->database() : nullptr;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    engine::DatabaseState* db = Database();
    if (db == nullptr) return;
    QPainter painter(this);
    if (db->record_view.by_layout) {
      PaintRecordLayout(painter, app_, *db);
      return;
    }
    painter.fillRect(QRect(0, 0, records::FieldBarWidth(*db), height()),
                     palette().color(QPalette::Button));
    for (const records::DrawOp& op : records::PaintFieldNameColumn(app_, *db)) {
      painter.setPen(ColorOf(op.color));
      if (op.kind == records::DrawOp::Kind::kLine) {
        painter.drawLine(op.left, op.top, op.right, op.bottom);
      } else {
        // The right and bottom edges are exclusive for text: left 10 and right 50 give a width of
        // 40. A line uses the same four numbers as its end points.
        QRect place(op.left, op.top, op.right - op.left, op.bottom - op.top);
        painter.drawText(place,
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         ToQt(op.text));
      }
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (engine::DatabaseState* db = Database()) {
      // The layout is asked first. When it takes the press the record model must not see it, or
      // one click would act twice.
      if (layout::LayoutMouseDown(app_, *db, event->position().x(),
                                  event->position().y())) {
        AfterMouse(*db);
        return;
      }
      records::FieldAreaMouseDown(app_, *db, event->position().x(),
                                  event->position().y(), false);
      AfterMouse(*db);
    }
  }
  // Qt sends the second press of a double click here instead of to mousePressEvent, so it goes
  // only to the record model, with the last argument true.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (engine::DatabaseState* db = Database()) {
      records::FieldAreaMouseDown(app_, *db, event->position().x(),
                                  event->position().y(), true);
      AfterMouse(*db);
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (engine::DatabaseState* db = Database()) {
      layout::LayoutMouseMove(app_, *db, event->position().x(),
                              event->position().y());
      records::FieldAreaMouseMove(app_, *db, event->position().x());
      AfterMouse(*db);
    }
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    if (engine::DatabaseState* db = Database()) {
      layout::LayoutMouseUp(app_, *db);
      records::FieldAreaMouseUp(app_, *db);
      AfterMouse(*db);
    }
  }

 private:
  QColor ColorOf(records::ButtonColor color) const {
    switch (color) {
      case records::ButtonColor::kShadow:
        return palette().color(QPalette::Dark);
      case records::ButtonColor::kHighlight:
        return palette().color(QPalette::Light);
      case records::ButtonColor::kText:
        break;
    }
    return palette().color(QPalette::ButtonText);
  }
  // The cursor and the capture follow the model.
  void AfterMouse(const engine::DatabaseState& db) {
    const records::RecordViewState& view = db.record_view;
    setCursor(view.cursor == records::ViewCursor::kColumnResize
                  ? Qt::SplitHCursor
                  : Qt::ArrowCursor);
    update();
  }

  shell::AppState& app_;
  shell::WindowId id_;
};

namespace {

// The text an editor holds, as a Qt text: CR LF as one line end, soft line
// ends (which only the editor sees) left out.
QString EditorText(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR ends a line with or without an LF behind it, and the LF is skipped so that a pair gives
    // one line end. For example CR LF, a, 0x0E, b, CR becomes LF, a, b, LF.
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      shown += '\n';
    } else if (text[i] != 0x0E) {
      shown += text[i];
    }
  }
  return ToQt(shown);
}

}  // namespace

DatabaseView::DatabaseView(shell::AppState& app, shell::WindowId id,
                           QWidget* parent)
    : QAbstractScrollArea(parent), app_(app), id_(id) {
  area_ = new FieldArea(app, id, viewport());
  buttons_ = std::make_unique<LayoutButtonsView>(app, id, area_);
  setFrameShape(QFrame::NoFrame);
  if (shell::DatabaseWindow* window = app_.frame.Find(id_)) {
    window->database().record_view.observer = this;
  }
}

DatabaseView::~DatabaseView() {
  if (shell::DatabaseWindow* window = app_.frame.Find(id_)) {
    // The model must not keep a pointer to a destroyed view. It is cleared only if it is still
    // this one, as another view may have registered for the same window since.
    if (window->database().record_view.observer == this) {
      window->database().record_view.observer = nullptr;
    }
  }
}

void DatabaseView::Sync() {
  shell::DatabaseWindow* window = app_.frame.Find(id_);
  if (window == nullptr) return;
  engine::DatabaseState& db = window->database();
  const auto& fields = db.current_record.fields;
  const auto& rects = db.record_view.editor_rects;

  // A view may be inside its own event handler: it goes once that ends.
  while (editors_.size() > fields.size()) {
    editors_.back()->Show(-1);
    editors_.back()->hide();
    editors_.back()->deleteLater();
    // Taken off the list at once, though the widget lives until the event loop deletes it, so the
    // code below does not meet it again.
    editors_.pop_back();
  }
  while (editors_.size() < fields.size()) {
    editors_.push_back(new FieldEditorView(
        app_, id_,
        [this] {
          if (after_input_) {
            after_input_();
          } else {
            Sync();
          }
          // Comes last, since it works with the editor positions that Sync sets.
          EnsureCaretVisible();
        },
        area_));
  }

  const int column = records::FieldBarWidth(db);
  int right = column;
  int bottom = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    FieldEditorView* editor = editors_[i];
    editor->Show(static_cast<int>(i));
    // There can be fewer rectangles than fields: with 5 fields and 3 rectangles, editors 3 and 4
    // get an empty one and are hidden.
    shell::Rect rect = i < rects.size() ? rects[i] : shell::Rect{};
    if (rect.width == 0 && rect.height == 0) {
      editor->hide();
      continue;
    }
    editor->setGeometry(rect.x, rect.y, rect.width, rect.height);
    editor->show();
    right = std::max(right, rect.x + rect.width);
    bottom = std::max(bottom, rect.y + rect.height + records::kFieldGap);
  }
  // A layout's own items (texts, pictures, frames) may reach past every
  // editor: the area takes all of them.
  if (db.record_view.by_layout) {
    right = std::max(right, db.record_view.field_area.width);
    bottom = std::max(bottom, db.record_view.field_area.height);
  }
  // At least as large as the viewport, so that the background and the mouse cover all of it. A
  // viewport of 800 by 600 and contents reaching 500 and 900 give 800 by 900.
  area_->resize(std::max(right, viewport()->width()),
                std::max(bottom, viewport()->height()));
  buttons_->Sync();
  if (db.layout && db.layout->pointer_request) {
    const shell::Point at = *db.layout->pointer_request;
    // The request is copied and cleared before the pointer moves, so it is carried out once and
    // not again on the next Sync.
    db.layout->pointer_request.reset();
    QCursor::setPos(area_->mapToGlobal(QPoint(at.x, at.y)));
  }
  area_->update();
  // The keyboard follows the model's focus while this window is the
  // active one.
  int focused = db.record_view.focused_editor;
  if (focused >= 0 && static_cast<size_t>(focused) < editors_.size() &&
      app_.frame.active() == window && !editors_[focused]->hasFocus() &&
      editors_[focused]->isVisible()) {
    editors_[focused]->setFocus(Qt::OtherFocusReason);
  }
  SyncScrolling();
}

void DatabaseView::SyncScrolling() {
  shell::DatabaseWindow* window = app_.frame.Find(id_);
  if (window == nullptr) return;
  const shell::Viewport& model = window->viewport();
  // Changing a range or value can make Qt call scrollContentsBy. Without the flag, setting the
  // horizontal bar would write the vertical bar's old value into the model before the model's own
  // is read here.
  syncing_ = true;
  const QSize page = viewport()->size();
  for (shell::ScrollBar which :
       {shell::ScrollBar::kHorizontal, shell::ScrollBar::kVertical}) {
    const bool across = which == shell::ScrollBar::kHorizontal;
    QScrollBar* bar = across ? horizontalScrollBar() : verticalScrollBar();
    const std::optional<shell::ScrollRange>& range = model.range(which);
    Qt::ScrollBarPolicy policy =
        range ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (across && horizontalScrollBarPolicy() != policy) {
      setHorizontalScrollBarPolicy(policy);
    } else if (!across && verticalScrollBarPolicy() != policy) {
      setVerticalScrollBarPolicy(policy);
    }
    if (!range) continue;
    bar->setRange(range->min, range->max);
    bar->setPageStep(std::max(1, across ? page.width() : page.height()));
    bar->setSingleStep(across ? 8 : model.line_height());
    // The value goes in after the range because Qt clamps it: with an old range up to 100 and a
    // new one up to 500, position 300 would otherwise become 100.
    bar->setValue(model.position(which));
  }
  PlaceFieldArea();
  syncing_ = false;
}

void DatabaseView::PlaceFieldArea() {
  shell::DatabaseWindow* window = app_.frame.Find(id_);
  if (window == nullptr) return;
  const shell::Viewport& model = window->viewport();
  // Without a horizontal bar the field area still moves sideways to show a
  // caret past the right edge; the model's position is 0 then.
  int shift = model.range(shell::ScrollBar::kHorizontal) ? 0 : caret_shift_;
  area_->move(model.field_area_x() - shift, model.field_area_y());
}

// Both deltas are ignored. A move of a bar goes to the model as an absolute position, and the
// field area is then placed from the model, so the view cannot drift away from it.
void DatabaseView::scrollContentsBy(int, int) {
  shell::DatabaseWindow* window = app_.frame.Find(id_);
  if (window == nullptr) return;
  shell::Viewport& model = window->viewport();
  if (!syncing_) {
    model.Scroll(shell::ScrollBar::kHorizontal,
                 shell::ScrollRequest::kThumbPosition,
                 horizontalScrollBar()->value());
    model.Scroll(shell::ScrollBar::kVertical,
                 shell::ScrollRequest::kThumbPosition,
                 verticalScrollBar()->value());
  }
  PlaceFieldArea();
}

void DatabaseView::EnsureCaretVisible() {
  shell::DatabaseWindow* window = app_.frame.Find(id_);
  if (window == nullptr) return;
  // The model keeps the caret in sight along a bar it gives a range; without
  // the horizontal bar the view shifts the field area itself.
  if (window->viewport().range(shell::ScrollBar::kHorizontal)) return;
  engine::DatabaseState& db = window->database();
  int focused = db.record_view.focused_editor;
  if (focused < 0 || static_cast<size_t>(focused) >= editors_.size()) return;
  records::FieldPaint paint = records::PaintField(app_, db, focused);
  if (!paint.caret) return;
  int x = editors_[focused]->x() + paint.caret->x;
  int width = viewport()->width();
  // The strip in sight runs from caret_shift_ to caret_shift_ + width, in the field area's
  // coordinates. With width 400 and shift 0, a caret at 450 gives shift 250 and shows in the
  // middle, at 200; moved back to 100 it gives shift 0.
  if (x < caret_shift_ || x + paint.caret->width > caret_shift_ + width) {
    caret_shift_ = std::max(0, x - width / 2);
    PlaceFieldArea();
  }
}

std::vector<QString> DatabaseView::FieldNames() const {
  std::vector<QString> names;
  engine::DatabaseState* db = area_->Database();
  if (db == nullptr) return names;
  for (const records::DrawOp& op : records::PaintFieldNameColumn(app_, *db)) {
    if (op.kind == records::DrawOp::Kind::kText) names.push_back(ToQt(op.text));
  }
  return names;
}

std::vector<QString> DatabaseView::FieldTexts() const {
  std::vector<QString> texts;
  engine::DatabaseState* db = area_->Database();
  if (db == nullptr) return texts;
  for (FieldEditorView* editor : editors_) {
    int index = editor->index();
    // isHidden tells whether the editor itself was hidden, so texts are returned even while the
    // window is not on screen. The index check covers fields that went away since the last Sync.
    if (editor->isHidden() || index < 0 ||
        static_cast<size_t>(index) >= db->current_record.fields.size()) {
      continue;
    }
    texts.push_back(EditorText(db->current_record.fields[index].ShownText()));
  }
  return texts;
}

QWidget* DatabaseView::field_area() const { return area_; }

// The pointer holds only until a later Sync drops that editor.
FieldEditorView* DatabaseView::FieldView(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= editors_.size())
    return nullptr;
  return editors_[index];
}

}  // namespace lexora::app
