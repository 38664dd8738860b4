/*
 * Shows one text field as a widget. It keeps no text itself: painting asks an EditedField for a
 * description of runs, frames, buttons and caret, and Qt's key, mouse, input method and focus
 * events become calls on that same object. AfterInput() follows key, text, press and double-click
 * input so that the owner can catch up. RecordField serves a database record and looks up its
 * window and editor afresh on each call, since either may go between events. The widget is also
 * the observer of the editor it watches, and a reported change updates the push buttons and
 * schedules a repaint.
 */
#include "app/field_editor_view.h"

#include <QFocusEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "app/qt_font_metrics.h"
#include "app/text.h"
#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "records/field_input.h"
#include "records/field_paint.h"
#include "records/record_view_focus.h"
#include "records/record_view_lines.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::app {

namespace {

// Red is in the lowest byte and the top byte is ignored: 0x00FF8000 gives red 0x00, green 0x80 and
// blue 0xFF.
QColor FromColorRef(uint32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Keys that move the caret or delete. For the others the empty result sends keyPressEvent() on to
// Enter, Tab and typed text.
std::optional<editor::Key> EditorKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return editor::Key::kLeft;
    case Qt::Key_Right:
      return editor::Key::kRight;
    case Qt::Key_Up:
      return editor::Key::kUp;
    case Qt::Key_Down:
      return editor::Key::kDown;
    case Qt::Key_Home:
      return editor::Key::kHome;
    case Qt::Key_End:
      return editor::Key::kEnd;
    case Qt::Key_PageUp:
      return editor::Key::kPageUp;
    case Qt::Key_PageDown:
      return editor::Key::kPageDown;
    case Qt::Key_Backspace:
      return editor::Key::kBackspace;
    case Qt::Key_Delete:
      return editor::Key::kDelete;
    default:
      return std::nullopt;
  }
}

// Only text a key types goes to the field: no control characters.
bool IsTypedText(const QString& text) {
  // Keys such as Shift alone bring no text. Below, a single control character is enough to refuse
  // the whole string.
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  }
  return true;
}

}  // namespace

// A field of a database window's current record, through the record
// view's rules.
class FieldEditorView::RecordField : public EditedField {
 public:
  RecordField(shell::AppState& app, shell::WindowId id,
              std::function<void()> after_input)
      : app_(app), id_(id), after_input_(std::move(after_input)) {}

  // Only stored here; Editor() checks it against the current record at each use.
  void set_index(int index) { index_ = index; }

  editor::FieldEditor* Editor() const override {
    engine::DatabaseState* db = Database();
    // The index is -1 until the first Show(), and a later record may have fewer fields: with three
    // fields only 0 to 2 pass.
    if (db == nullptr || index_ < 0 ||
        static_cast<size_t>(index_) >= db->current_record.fields.size()) {
      return nullptr;
    }
    return db->current_record.fields[index_].editor.get();
  }
  // The editor watched before may have gone with its record, and a new
  // one may have its address: it still exists while it is one of the
  // record's.
  bool StillExists(const editor::FieldEditor* editor) const override {
    if (engine::DatabaseState* db = Database()) {
      // Compares addresses and never looks into `editor`, which may point to an object already
      // destroyed.
      for (const auto& slot : db->current_record.fields) {
        if (slot.editor.get() == editor) return true;
      }
    }
    return false;
  }
  records::FieldPaint Paint() const override {
    engine::DatabaseState* db = Database();
    if (db == nullptr || Editor() == nullptr) return records::FieldPaint();
    return records::PaintField(app_, *db, index_);
  }
  platform::FontSpec Font() const override {
    engine::DatabaseState* db = Database();
    // Editor() has checked the index as well, so the slot read below exists.
    if (db == nullptr || Editor() == nullptr) return platform::FontSpec();
    return records::EditorFont(app_, db->current_record.fields[index_]);
  }
  void Type(std::string_view text, bool shift) override {
    // Input that arrives after the window has gone is dropped, here and in the handlers below.
    if (engine::DatabaseState* db = Database()) {
      records::FieldType(app_, *db, index_, text, shift);
    }
  }
  void RefuseText() override { records::FieldRefuseText(app_); }
  void KeyDown(editor::Key key, editor::KeyMods mods) override {
    if (engine::DatabaseState* db = Database()) {
      records::FieldKeyDown(app_, *db, index_, key, mods);
    }
  }
  void MouseDown(int x, int y, bool shift) override {
    if (engine::DatabaseState* db = Database()) {
      records::FieldMouseDown(app_, *db, index_, x, y, shift);
    }
  }
  void MouseMove(int x, int y) override {
    if (engine::DatabaseState* db = Database()) {
      records::FieldMouseMove(app_, *db, index_, x, y);
    }
  }
  void MouseUp() override {
    if (engine::DatabaseState* db = Database()) {
      records::FieldMouseUp(app_, *db, index_);
    }
  }
  void DoubleClick(int x, int y) override {
    if (engine::DatabaseState* db = Database()) {
      records::FieldDoubleClick(app_, *db, index_, x, y);
    }
  }
  void OtherButton(int x, int y, bool right) override {
    if (engine::DatabaseState* db = Database()) {
      records::FieldOtherButton(app_, *db, index_, x, y, right);
    }
  }
  void PressButton(int button) override {
    if (engine::DatabaseState* db = Database()) {
      records::FieldPressButton(app_, *db, index_, button);
    }
  }
  void FocusIn() override {
    engine::DatabaseState* db = Database();
    // Focus that Qt gave (a click elsewhere went through the model first)
    // makes this the current field.
    if (db != nullptr && Editor() != nullptr &&
        db->record_view.focused_editor != index_) {
      // When the model moved the focus itself, `focused_editor` already equals `index_` and this
      // is not run a second time.
      records::FocusField(app_, *db, index_);
    }
  }
  void AfterInput() override { after_input_(); }

 private:
  // Found by id at each call and not kept, because a stored pointer would dangle once the window
  // closed.
  engine::DatabaseState* Database() const {
    shell::DatabaseWindow* window = app_.frame.Find(id_);
    return window != nullptr ? &window->database() : nullptr;
  }

  shell::AppState& app_;
  shell::WindowId id_;
  std::function<void()> after_input_;
  int index_ = -1;
};

FieldEditorView::FieldEditorView(shell::AppState& app, shell::WindowId id,
                                 std::function<void()> after_input,
                                 QWidget* parent)
    : FieldEditorView(
          std::make_unique<RecordField>(app, id, std::move(after_input)),
          parent) {
  // The cast holds because the delegating call has just put a RecordField there. Kept separately
  // since EditedField has no set_index(); the other constructor leaves it null.
  record_ = static_cast<RecordField*>(field_.get());
}

FieldEditorView::FieldEditorView(std::unique_ptr<EditedField> field,
                                 QWidget* parent)
    : QWidget(parent), field_(std::move(field)) {
  setFocusPolicy(Qt::StrongFocus);
  // Without this attribute Qt sends no composed text to inputMethodEvent().
  setAttribute(Qt::WA_InputMethodEnabled);
  // Promises Qt that each paint covers the whole widget, so it does not erase first; the
  // fillRect() opening paintEvent() keeps that promise.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::IBeamCursor);
}

// Otherwise a surviving editor would go on reporting to a destroyed widget. `field_` is still
// there to answer StillExists(), as members go after this body.
FieldEditorView::~FieldEditorView() { Watch(nullptr); }

void FieldEditorView::Watch(editor::FieldEditor* editor) {
  if (editor == watched_) return;
  // StillExists() has to come first, since the next test reads the old editor. The observer test
  // leaves alone an editor that another view has taken over since.
  if (watched_ != nullptr && field_->StillExists(watched_) &&
      watched_->observer() == this) {
    watched_->set_observer(nullptr);
  }
  watched_ = editor;
  if (watched_ != nullptr) watched_->set_observer(this);
}

void FieldEditorView::Show(int index) {
  index_ = index;
  // The record's adapter needs its own copy of the index, as its lookups use that one.
  if (record_ != nullptr) record_->set_index(index);
  Refresh();
}

// Calls ModelChanged() directly, so the view is redrawn even when the editor is the same one as
// before.
void FieldEditorView::Refresh() {
  Watch(Editor());
  ModelChanged();
}

void FieldEditorView::ModelChanged() {
  SyncButtons();
  update();
}

// Brings the child buttons in line with the paint model, reusing those there are. Without an
// editor the wanted list is empty and all of them go.
void FieldEditorView::SyncButtons() {
  std::vector<records::FieldPaint::Button> wanted;
  if (Editor() != nullptr) wanted = field_->Paint().buttons;
  // Removing from the end keeps each remaining button at its position: going from three to one
  // deletes numbers 2 and 1 and keeps 0.
  while (buttons_.size() > wanted.size()) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (buttons_.size() < wanted.size()) {
    auto* button = new QPushButton(this);
    // A click on a button must not take the focus, and with it the caret, from the field.
    button->setFocusPolicy(Qt::NoFocus);
    // Read before the push_back() below, so it is the position the new button will have; the click
    // handler passes it to PressButton().
    int number = static_cast<int>(buttons_.size());
    connect(button, &QPushButton::clicked, this, [this, number] {
      field_->PressButton(number);
      field_->AfterInput();
    });
    buttons_.push_back(button);
  }
  for (size_t i = 0; i < wanted.size(); ++i) {
    const shell::Rect& rect = wanted[i].rect;
    buttons_[i]->setGeometry(rect.x, rect.y, rect.width, rect.height);
    QString caption = ToQt(wanted[i].caption);
    // This runs on each reported change, so captions that are still right are not set again.
    if (buttons_[i]->text() != caption) {
      buttons_[i]->setText(caption);
      buttons_[i]->setToolTip(caption);
    }
    // A child created after its parent became visible stays hidden until shown.
    buttons_[i]->show();
  }
}

std::vector<QString> FieldEditorView::ButtonCaptions() const {
  std::vector<QString> captions;
  for (QPushButton* button : buttons_) captions.push_back(button->text());
  return captions;
}

void FieldEditorView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  if (Editor() == nullptr) return;
  const records::FieldPaint paint = field_->Paint();
  if (paint.picture != nullptr) {
    // The model scaled the picture to the field's size: drawn as it is.
    QImage picture(reinterpret_cast<const uchar*>(paint.picture->data()),
                   paint.picture_width, paint.picture_height,
                   paint.picture_width * 4, QImage::Format_ARGB32);
    // The QImage wraps the bytes without copying them, so it is drawn while `paint` is in scope. A
    // row takes four bytes a pixel: 400 for a width of 100.
    painter.drawImage(0, 0, picture);
    return;
  }
  painter.setFont(ToQtFont(field_->Font()));
  // drawText() wants the baseline while a run gives its top: a run at y 20 with an ascent of 12 is
  // drawn at 32.
  const int ascent = painter.fontMetrics().ascent();
  for (const records::FieldPaint::Run& run : paint.runs) {
    QColor text = FromColorRef(paint.text_color);
    QRect place(run.x, run.y, run.width, paint.line_height);
    switch (run.style) {
      case records::FieldPaint::Style::kSelected:
        painter.fillRect(place, palette().color(QPalette::Highlight));
        text = palette().color(QPalette::HighlightedText);
        break;
      case records::FieldPaint::Style::kHit:
        painter.fillRect(place, FromColorRef(paint.hit_back_color));
        text = FromColorRef(paint.hit_text_color);
        break;
      case records::FieldPaint::Style::kMark:
        text = palette().color(QPalette::PlaceholderText);
        break;
      case records::FieldPaint::Style::kText:
        break;
    }
    // Tested only after the switch, so that an empty run still gets its selection or hit
    // background.
    if (run.text.empty()) continue;
    painter.setPen(text);
    painter.drawText(run.x, run.y + ascent, ToQt(run.text));
  }
  painter.setPen(palette().color(QPalette::Mid));
  for (const shell::Rect& frame : paint.frames) {
    // A one pixel pen draws a rectangle one pixel wider and higher than asked: a frame 10 wide is
    // drawn with 9 to cover exactly 10.
    painter.drawRect(frame.x, frame.y, frame.width - 1, frame.height - 1);
  }
  if (paint.caret && hasFocus()) {
    painter.fillRect(QRect(paint.caret->x, paint.caret->y, paint.caret->width,
                           paint.caret->height),
                     palette().color(QPalette::Text));
  }
}

// Text is taken whole or not at all: if one character does not convert, nothing is typed and the
// field is told of the refusal.
void FieldEditorView::TypeText(const QString& text, bool shift) {
  std::optional<std::string> bytes = FromQtExactly(text);
  if (bytes) {
    field_->Type(*bytes, shift);
  } else {
    field_->RefuseText();
  }
  field_->AfterInput();
}

void FieldEditorView::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool shift = mods & Qt::ShiftModifier;
  // Looked at before the modifiers are tested, so that Ctrl with an arrow or Home reaches the
  // field together with its flags.
  if (std::optional<editor::Key> key = EditorKey(event->key())) {
    field_->KeyDown(*key,
                    editor::KeyMods{.shift = shift,
                                    .ctrl = (mods & Qt::ControlModifier) != 0});
    field_->AfterInput();
    return;
  }
  switch (event->key()) {
    // Enter and Tab carry control characters, which IsTypedText() would turn away, so they are
    // typed explicitly here.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      field_->Type("\r", shift);
      field_->AfterInput();
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Qt usually reports Shift+Tab as a key of its own, Backtab, which therefore counts as
      // shift.
      field_->Type("\t", shift || event->key() == Qt::Key_Backtab);
      field_->AfterInput();
      return;
    default:
      break;
  }
  // Combinations with Ctrl or Alt are not text; they go to the base class, which leaves them for
  // the parent widgets.
  if ((mods & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
      IsTypedText(event->text())) {
    TypeText(event->text(), shift);
    return;
  }
  QWidget::keyPressEvent(event);
}

void FieldEditorView::inputMethodEvent(QInputMethodEvent* event) {
  // Only committed text is typed; text still being composed is not passed on. The event has no
  // modifiers, hence no shift.
  if (!event->commitString().isEmpty()) {
    TypeText(event->commitString(), false);
  }
  event->accept();
}

QVariant FieldEditorView::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Input methods use this rectangle to place their candidate window next to the caret.
  if (query == Qt::ImCursorRectangle && Editor() != nullptr) {
    records::FieldPaint paint = field_->Paint();
    if (paint.caret) {
      return QRect(paint.caret->x, paint.caret->y, paint.caret->width,
                   paint.caret->height);
    }
  }
  return QWidget::inputMethodQuery(query);
}

void FieldEditorView::mousePressEvent(QMouseEvent* event) {
  const int x = static_cast<int>(event->position().x());
  const int y = static_cast<int>(event->position().y());
  // Comes before the click is passed on, so that FocusIn() can make this the current field first.
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) {
    field_->MouseDown(x, y, event->modifiers() & Qt::ShiftModifier);
  } else if (event->button() == Qt::RightButton ||
             event->button() == Qt::MiddleButton) {
    field_->OtherButton(x, y, event->button() == Qt::RightButton);
  }
  field_->AfterInput();
}

void FieldEditorView::mouseMoveEvent(QMouseEvent* event) {
  // Drags with only the right or middle button held do not extend a selection.
  if (!(event->buttons() & Qt::LeftButton)) return;
  field_->MouseMove(static_cast<int>(event->position().x()),
                    static_cast<int>(event->position().y()));
}

void FieldEditorView::mouseReleaseEvent(QMouseEvent*) { field_->MouseUp(); }

// Qt sends the second press of a double click here instead of to mousePressEvent(), so the field
// sees MouseDown(), MouseUp() and then DoubleClick().
void FieldEditorView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  field_->DoubleClick(static_cast<int>(event->position().x()),
                      static_cast<int>(event->position().y()));
  field_->AfterInput();
}

void FieldEditorView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  field_->FocusIn();
  // The caret is painted only with the focus, so gaining it needs a repaint, and losing it another
  // to remove the caret.
  update();
}

void FieldEditorView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace lexora::app
