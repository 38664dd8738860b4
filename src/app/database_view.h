#ifndef LEXORA_APP_DATABASE_VIEW_H_
#define LEXORA_APP_DATABASE_VIEW_H_

#include <QAbstractScrollArea>
#include <memory>
#include <vector>

#include "platform/model.h"
#include "shell/messages.h"

class QPlainTextEdit;

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class FieldArea;
class LayoutButtonsView;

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
  void ModelChanged() override { Sync(); }

  // For the view tests: the field names in the column and the texts of
  // the editors, in field order.
  std::vector<QString> FieldNames() const;
  std::vector<QString> FieldTexts() const;
  // The field area, for the view tests.
  QWidget* field_area() const;

 protected:
  void scrollContentsBy(int dx, int dy) override;

 private:
  // The bars and the field area's place from the viewport model.
  void SyncScrolling();

  shell::AppState& app_;
  shell::WindowId id_;
  FieldArea* area_;
  std::unique_ptr<LayoutButtonsView> buttons_;
  std::vector<QPlainTextEdit*> editors_;
  // While the bars are set from the model, their moves are not news to it.
  bool syncing_ = false;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_DATABASE_VIEW_H_
