#ifndef LEXORA_APP_DATABASE_VIEW_H_
#define LEXORA_APP_DATABASE_VIEW_H_

#include <QScrollArea>
#include <vector>

#include "platform/model.h"
#include "shell/messages.h"

class QPlainTextEdit;

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class FieldArea;

// The inside of a database window: the field area of its current record
// in a scrolling viewport. It shows what the record view model laid out
// and tells the model when its size changes.
class DatabaseView : public QScrollArea, public platform::ModelObserver {
 public:
  DatabaseView(shell::AppState& app, shell::WindowId id);
  ~DatabaseView() override;

  // Shows the current record as the model has laid it out.
  void Sync();
  void ModelChanged() override { Sync(); }

  // For the view tests: the field names in the column and the texts of
  // the editors, in field order.
  std::vector<QString> FieldNames() const;
  std::vector<QString> FieldTexts() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  shell::AppState& app_;
  shell::WindowId id_;
  FieldArea* area_;
  std::vector<QPlainTextEdit*> editors_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_DATABASE_VIEW_H_
