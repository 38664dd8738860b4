#ifndef LEXORA_APP_DATABASE_VIEW_H_
#define LEXORA_APP_DATABASE_VIEW_H_

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <vector>

#include "platform/model.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class FieldArea;
class LayoutButtonsView;
class FieldEditorView;

// The scrolling viewport of a database window with the field area of its
// current record: it shows what the record view model laid out, with the
// scroll bars the window's viewport model gives (their ranges, positions
// and which are shown), and tells the model when a bar is moved.
class DatabaseView : public QAbstractScrollArea,
                     public platform::ModelObserver {
 public:
  DatabaseView(shell::AppState& app, shell::WindowId id, QWidget* parent);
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
  // The field area, for the view tests.
  QWidget* field_area() const;
  // The view of field `index`, or nullptr.
  FieldEditorView* FieldView(int index) const;

 protected:
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Scrolls sideways so that the current field's caret can be seen.
  void EnsureCaretVisible();
  // The bars and the field area's place from the viewport model.
  void SyncScrolling();
  void PlaceFieldArea();

  shell::AppState& app_;
  shell::WindowId id_;
  FieldArea* area_;
  std::unique_ptr<LayoutButtonsView> buttons_;
  std::vector<FieldEditorView*> editors_;
  std::function<void()> after_input_;
  // While the bars are set from the model, their moves are not news to it.
  bool syncing_ = false;
  // How far the field area is moved left to show the caret when there is
  // no horizontal bar.
  int caret_shift_ = 0;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_DATABASE_VIEW_H_
