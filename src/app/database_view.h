#ifndef LEXORA_APP_DATABASE_VIEW_H_
#define LEXORA_APP_DATABASE_VIEW_H_

#include <QScrollArea>
#include <functional>
#include <vector>

#include "platform/model.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class FieldArea;
class FieldEditorView;

// The inside of a database window: the field area of its current record
// in a scrolling viewport. It shows what the record view model laid out
// and tells the model when its size changes.
class DatabaseView : public QScrollArea, public platform::ModelObserver {
 public:
  DatabaseView(shell::AppState& app, shell::WindowId id);
  ~DatabaseView() override;

  // Shows the current record as the model has laid it out.
  void Sync();
  // What follows each key or click in a field: the frame runs the posted
  // commands and brings every window up to date. Without it the view
  // only syncs itself.
  void set_after_input(std::function<void()> after_input) {
    after_input_ = std::move(after_input);
  }
  void ModelChanged() override { Sync(); }

  // For the view tests: the field names in the column and the texts of
  // the editors, in field order.
  std::vector<QString> FieldNames() const;
  std::vector<QString> FieldTexts() const;
  // The view of field `index`, or nullptr.
  FieldEditorView* FieldView(int index) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Scrolls sideways so that the current field's caret can be seen.
  void EnsureCaretVisible();

  shell::AppState& app_;
  shell::WindowId id_;
  FieldArea* area_;
  std::vector<FieldEditorView*> editors_;
  std::function<void()> after_input_;
  // While Sync moves the bars to the model's positions.
  bool syncing_scroll_ = false;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_DATABASE_VIEW_H_
