#ifndef LEXORA_APP_FIELD_EDITOR_VIEW_H_
#define LEXORA_APP_FIELD_EDITOR_VIEW_H_

#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "editor/field_editor.h"
#include "platform/font_metrics.h"
#include "platform/model.h"
#include "records/field_paint.h"
#include "shell/messages.h"

class QPushButton;

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

// The editor a FieldEditorView shows and the model whose rules its input
// goes through: a record's field, or any window that holds one editor.
class EditedField {
 public:
  virtual ~EditedField() = default;
  // Null while there is nothing to edit.
  virtual editor::FieldEditor* Editor() const = 0;
  // Whether `editor`, watched before, still exists and so may be told to
  // stop reporting.
  virtual bool StillExists(const editor::FieldEditor* editor) const = 0;
  virtual records::FieldPaint Paint() const = 0;
  virtual platform::FontSpec Font() const = 0;
  virtual void Type(std::string_view text, bool shift) = 0;
  // Text the view could not put into the character set.
  virtual void RefuseText() = 0;
  virtual void KeyDown(editor::Key key, editor::KeyMods mods) = 0;
  virtual void MouseDown(int x, int y, bool shift) = 0;
  virtual void MouseMove(int x, int y) = 0;
  virtual void MouseUp() = 0;
  virtual void DoubleClick(int x, int y) = 0;
  // The right (true) or middle button.
  virtual void OtherButton(int x, int y, bool right) = 0;
  virtual void PressButton(int button) = 0;
  // Qt gave the view the focus.
  virtual void FocusIn() = 0;
  // After each event: runs what it posted and brings the window up to date.
  virtual void AfterInput() = 0;
};

// The view of one field editor: it draws what the editor's paint model
// says and hands keys, typed and composed text and the mouse to the
// model. The first constructor shows a field of a database window's
// record; after each event it calls `after_input`, which runs the commands
// the event posted and brings the window up to date.
class FieldEditorView : public QWidget, public platform::ModelObserver {
 public:
  FieldEditorView(shell::AppState& app, shell::WindowId id,
                  std::function<void()> after_input, QWidget* parent);
  FieldEditorView(std::unique_ptr<EditedField> field, QWidget* parent);
  ~FieldEditorView() override;

  // Shows field `index` of the current record, watching its editor; only
  // for a view of a record's field.
  void Show(int index);
  int index() const { return index_; }
  // Watches the editor again, which may have changed.
  void Refresh();
  // Lets go of the editor watched, which is about to go.
  void StopWatching() { Watch(nullptr); }
  void ModelChanged() override;

  // For the view tests: the field buttons' captions.
  std::vector<QString> ButtonCaptions() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // TAB and Shift+TAB are the field's own keys.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  class RecordField;

  editor::FieldEditor* Editor() const { return field_->Editor(); }
  void Watch(editor::FieldEditor* editor);
  void TypeText(const QString& text, bool shift);
  void SyncButtons();

  std::unique_ptr<EditedField> field_;
  // The same object as field_ for a view of a record's field.
  RecordField* record_ = nullptr;
  int index_ = -1;
  editor::FieldEditor* watched_ = nullptr;
  std::vector<QPushButton*> buttons_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_FIELD_EDITOR_VIEW_H_
