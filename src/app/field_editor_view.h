#ifndef LEXORA_APP_FIELD_EDITOR_VIEW_H_
#define LEXORA_APP_FIELD_EDITOR_VIEW_H_

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/model.h"
#include "shell/messages.h"

class QPushButton;

namespace lexora::editor {
class FieldEditor;
}
namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

// The view of one field of a database window's record: it draws what the
// field's paint model says and hands keys, typed and composed text and the
// mouse to the field's editor. After each event it calls `after_input`,
// which runs the commands the event posted and brings the window up to
// date.
class FieldEditorView : public QWidget, public platform::ModelObserver {
 public:
  FieldEditorView(shell::AppState& app, shell::WindowId id,
                  std::function<void()> after_input, QWidget* parent);
  ~FieldEditorView() override;

  // Shows field `index` of the current record, watching its editor.
  void Show(int index);
  int index() const { return index_; }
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
  engine::DatabaseState* Database() const;
  editor::FieldEditor* Editor() const;
  void Watch(editor::FieldEditor* editor);
  void TypeText(const QString& text, bool shift);
  void SyncButtons();

  shell::AppState& app_;
  shell::WindowId id_;
  std::function<void()> after_input_;
  int index_ = -1;
  editor::FieldEditor* watched_ = nullptr;
  std::vector<QPushButton*> buttons_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_FIELD_EDITOR_VIEW_H_
