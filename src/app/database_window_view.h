#ifndef LEXORA_APP_DATABASE_WINDOW_VIEW_H_
#define LEXORA_APP_DATABASE_WINDOW_VIEW_H_

#include <QWidget>

#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class ButtonBarView;
class DatabaseView;

// The inside of a database window as its model lays it out: its button bar
// across the top while ViewFlags shows it, and the scrolling viewport with
// the record below. It tells
// the model its size and places the two where the layout puts them.
class DatabaseWindowView : public QWidget {
 public:
  DatabaseWindowView(shell::AppState& app, shell::WindowId id);

  DatabaseView* record_view() const { return record_view_; }
  ButtonBarView* button_bar() const { return button_bar_; }

  // Places the parts again (the bar may have come or gone) and shows the
  // current record.
  void Sync();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceParts();

  shell::AppState& app_;
  shell::WindowId id_;
  ButtonBarView* button_bar_;
  DatabaseView* record_view_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_DATABASE_WINDOW_VIEW_H_
