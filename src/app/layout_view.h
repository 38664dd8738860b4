#ifndef LEXORA_APP_LAYOUT_VIEW_H_
#define LEXORA_APP_LAYOUT_VIEW_H_

#include <QPushButton>
#include <QWidget>
#include <vector>

#include "shell/messages.h"

class QPainter;

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

// Draws the record layout of db's current record as the layout model paints
// it: texts, frames, rectangles, the 3-D borders, and while it is edited
// the snap grid and the current item's mark.
void PaintRecordLayout(QPainter& painter, const shell::AppState& app,
                       const engine::DatabaseState& db);

// The command buttons of the record layout, as push buttons on the field
// area where the model puts them; a click is the model's button press.
class LayoutButtonsView {
 public:
  LayoutButtonsView(shell::AppState& app, shell::WindowId id, QWidget* parent)
      : app_(app), id_(id), parent_(parent) {}

  void Sync();
  const std::vector<QPushButton*>& buttons() const { return buttons_; }

 private:
  shell::AppState& app_;
  shell::WindowId id_;
  QWidget* parent_;
  std::vector<QPushButton*> buttons_;
  std::vector<int> items_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_LAYOUT_VIEW_H_
