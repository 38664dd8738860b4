/*
 * Puts a window around an export format editor model and passes the user's input on to it. Menu
 * items and shortcuts run actions on the model and then refit the edit area. Keys and the mouse go
 * through an adapter owned by the embedded field view, which asks for the same refit afterwards.
 * In the other direction the model reports its changes to the window as its observer, which
 * updates the title, the chosen record type and the edit area. Window and adapter each hold a
 * pointer to the model; Detach() clears both, and from then on input has no effect.
 */
#include "app/export_format_editor_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/field_editor_view.h"
#include "app/file_dialog_view.h"
#include "app/text.h"
#include "transfer/export_dialog.h"
#include "transfer/export_format_editor.h"

namespace lexora::app {

namespace {

QRect ToQtRect(const shell::Rect& r) {
  return QRect(r.x, r.y, r.width, r.height);
}

}  // namespace

// The edit area through the editor's own rules; nothing once the model
// has gone.
class ExportFormatEditorView::EditArea : public EditedField {
 public:
  EditArea(transfer::ExportFormatEditor& model, ExportFormatEditorView& window)
      : model_(&model), window_(window) {}

  // Detach() calls this once the view has stopped watching; from here on Editor() gives null and
  // input is dropped.
  void Forget() { model_ = nullptr; }

  editor::FieldEditor* Editor() const override {
    return model_ != nullptr ? &model_->edit_area() : nullptr;
  }
  // The argument needs no look: the model has a single edit area, which lives as long as the model
  // does.
  bool StillExists(const editor::FieldEditor*) const override {
    return model_ != nullptr;
  }
  records::FieldPaint Paint() const override {
    return model_ != nullptr ? model_->PaintEditArea() : records::FieldPaint();
  }
  // Built from constants of the editor class, so it gives the same answer with or without a model.
  platform::FontSpec Font() const override {
    return platform::FontSpec{
        .face_name = transfer::ExportFormatEditor::kFontFace,
        .points = transfer::ExportFormatEditor::kFontPoints};
  }
  void Type(std::string_view text, bool shift) override {
    if (model_ != nullptr) model_->Type(text, shift);
  }
  void RefuseText() override {
    if (model_ != nullptr) model_->RefuseText();
  }
  void KeyDown(editor::Key key, editor::KeyMods mods) override {
    if (model_ != nullptr) model_->KeyDown(key, mods);
  }
  void MouseDown(int x, int y, bool shift) override {
    if (model_ != nullptr) model_->MouseDown(x, y, shift);
  }
  void MouseMove(int x, int y) override {
    if (model_ != nullptr) model_->MouseMove(x, y);
  }
  void MouseUp() override {
    if (model_ != nullptr) model_->MouseUp();
  }
  void DoubleClick(int x, int y) override {
    if (model_ != nullptr) model_->DoubleClick(x, y);
  }
  // The area holds no field buttons and no mouse-button commands.
  void OtherButton(int, int, bool) override {}
  void PressButton(int) override {}
  void FocusIn() override {}
  void AfterInput() override { window_.FitEditArea(); }

 private:
  transfer::ExportFormatEditor* model_;
  ExportFormatEditorView& window_;
};

ExportFormatEditorView::ExportFormatEditorView(
    shell::AppState& app, transfer::ExportFormatEditor& model)
    : app_(app), model_(&model) {
  using transfer::ExportFormatEditor;
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&Save"), this,
                  [this] { Act([](auto& m) { m.Save(); }); });
  file->addAction(tr("Save &As..."), this, [this] { SaveAs(); });
  file->addSeparator();
  file->addAction(tr("&Close"), this, [this] { Close(); });
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->addAction(tr("Cu&t"), this, [this] { Act([](auto& m) { m.Cut(); }); });
  edit->addAction(tr("&Copy"), this,
                  [this] { Act([](auto& m) { m.Copy(); }); });
  edit->addAction(tr("&Paste"), this,
                  [this] { Act([](auto& m) { m.Paste(); }); });
  edit->addSeparator();
  edit->addAction(tr("&Field..."), this,
                  [this] { Act([](auto& m) { m.InsertField(); }); });
  edit->addAction(tr("&Margins..."), this,
                  [this] { Act([](auto& m) { m.EditMargins(); }); });
  for (const ExportFormatEditor::Accelerator& row :
       ExportFormatEditor::Accelerators()) {
    auto* shortcut =
        new QShortcut(QKeySequence(QString::fromLatin1(
                          row.key.data(), static_cast<int>(row.key.size()))),
                      this);
    // Copied out of the row so that the lambda keeps its own value after the loop has moved on.
    ExportFormatEditor::Action action = row.action;
    connect(shortcut, &QShortcut::activated, this, [this, action] {
      if (model_ == nullptr) return;
      model_->Run(action);
      FitEditArea();
    });
  }

  client_ = new QWidget(this);
  bar_ = new QWidget(client_);
  // A plain child widget paints no background of its own, so the role set next shows only with
  // this on.
  bar_->setAutoFillBackground(true);
  bar_->setBackgroundRole(QPalette::Button);
  label_ = new QLabel(QString::fromLatin1(ExportFormatEditor::kRecordTypeLabel),
                      bar_);
  types_ = new QComboBox(bar_);
  // Picking a record type leaves the keyboard focus in the edit area.
  types_->setFocusPolicy(Qt::NoFocus);
  for (const std::string& name : model.record_types()) {
    types_->addItem(ToQt(name));
  }
  scroll_ = new QScrollArea(client_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setBackgroundRole(QPalette::Base);
  auto area = std::make_unique<EditArea>(model, *this);
  // The raw pointer is taken before the adapter moves into the view. The view owns it, so
  // `edit_area_` is good only while `edit_` exists.
  edit_area_ = area.get();
  edit_ = new FieldEditorView(std::move(area), scroll_);
  // The scroll area takes ownership of the view but does not resize it, as widgetResizable is off
  // by default; FitEditArea() sets the size.
  scroll_->setWidget(edit_);
  setCentralWidget(client_);
  resize(640, 420);

  // `activated` fires for the user's choices only, so the setCurrentIndex() in ModelChanged() does
  // not come back here as a new selection.
  connect(types_, &QComboBox::activated, this, [this](int index) {
    if (model_ == nullptr) return;
    model_->SelectRecordType(index);
    FitEditArea();
  });
  // Set only now that the widgets exist, because ModelChanged() uses `types_`, `scroll_` and
  // `edit_`.
  model_->set_observer(this);
  edit_->Refresh();
  ModelChanged();
  edit_->setFocus();
}

// Runs while the child widgets are still there: Qt deletes them in the base class destructor,
// after this body.
ExportFormatEditorView::~ExportFormatEditorView() { Detach(); }

// A second call returns at once, so the destructor may follow an earlier explicit Detach().
void ExportFormatEditorView::Detach() {
  if (model_ == nullptr) return;
  // The edit area lets go of the model's editor while it still exists.
  edit_->StopWatching();
  // Must come after StopWatching(): with the pointer cleared StillExists() answers false, and the
  // view would stay registered as the editor's observer.
  edit_area_->Forget();
  model_->set_observer(nullptr);
  model_ = nullptr;
}

void ExportFormatEditorView::ModelChanged() {
  if (model_ == nullptr) return;
  setWindowTitle(ToQt(model_->path()));
  types_->setCurrentIndex(model_->selected());
  FitEditArea();
}

// The parts inside `client_` have no Qt layout, so each resize places them again.
void ExportFormatEditorView::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceParts();
}

void ExportFormatEditorView::PlaceParts() {
  if (model_ == nullptr) return;
  const transfer::ExportFormatEditor::Layout layout =
      model_->LayOut(shell::Size{client_->width(), client_->height()});
  bar_->setGeometry(ToQtRect(layout.bar));
  // The bar's parts are placed inside it.
  QRect label = ToQtRect(layout.label).translated(-layout.bar.x, -layout.bar.y);
  // The label gets at least the height its font asks for: a layout height of 13 with a hint of 17
  // gives 17.
  label_->setGeometry(label.x(), label.y(), label.width(),
                      std::max(label.height(), label_->sizeHint().height()));
  types_->setGeometry(ToQtRect(layout.record_type_list)
                          .translated(-layout.bar.x, -layout.bar.y));
  scroll_->setGeometry(ToQtRect(layout.edit_area));
  FitEditArea();
}

// Makes the edit area as large as its text, but never smaller than the viewport, so a click below
// a short text still lands in it.
void ExportFormatEditorView::FitEditArea() {
  if (model_ == nullptr) return;
  const records::FieldPaint paint = model_->PaintEditArea();
  int width = 0;
  for (const records::FieldPaint::Run& run : paint.runs) {
    width = std::max(width, run.x + run.width);
  }
  // The caret can stand to the right of the last run, and must still fit in the width.
  if (paint.caret) width = std::max(width, paint.caret->right());
  const int lines = static_cast<int>(model_->edit_area().LineCount());
  const QSize viewport = scroll_->viewport()->size();
  // With 30 lines of 16 pixels and a viewport 400 high, the height is 480 and the area scrolls;
  // with 10 lines it stays at 400.
  edit_->resize(std::max(viewport.width(), width + editor::kTextRight + 8),
                std::max(viewport.height(), lines * paint.line_height));
  // Scrolling follows the resize, since the scroll range depends on the new size. The margins
  // count from the caret's centre: a caret 16 high gets 9 above and below, which takes in all of
  // it.
  if (paint.caret) {
    const QRect caret = ToQtRect(*paint.caret);
    scroll_->ensureVisible(caret.center().x(), caret.center().y(),
                           caret.width() + 8, caret.height() / 2 + 1);
  }
  edit_->update();
}

void ExportFormatEditorView::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends this event on gaining and on losing activation; isActiveWindow() tells which.
  if (event->type() == QEvent::ActivationChange && model_ != nullptr) {
    model_->SetActive(isActiveWindow());
  }
}

void ExportFormatEditorView::Act(
    const std::function<void(transfer::ExportFormatEditor&)>& action) {
  if (model_ == nullptr) return;
  action(*model_);
  FitEditArea();
}

void ExportFormatEditorView::SaveAs() {
  if (model_ == nullptr) return;
  std::string path = AskFile(this, transfer::ExportFormatEditor::kSaveAsTitle,
                             transfer::ExportDialog::kFormatFilter, "exp",
                             /*saving=*/true, model_->path());
  // An empty path leaves the model as it is.
  if (!path.empty()) model_->SaveAs(path);
}

void ExportFormatEditorView::Close() {
  // The model's closing destroys this window: it runs once the event that
  // asked for it is over.
  shell::AppState& app = app_;
  QTimer::singleShot(0, [&app] { transfer::CloseExportFormatEditor(app); });
}

// An accepted close would make Qt hide the window at once. Refusing it keeps the window up until
// the model's own closing has run.
void ExportFormatEditorView::closeEvent(QCloseEvent* event) {
  event->ignore();
  Close();
}

}  // namespace lexora::app
