#ifndef LEXORA_APP_FLOAT_BAR_VIEW_H_
#define LEXORA_APP_FLOAT_BAR_VIEW_H_

#include <QWidget>

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

// The layout editor's floating tool bar: a small tool window of the
// frame with a button for each of the model's commands, shown while some
// database window edits its layout in the source view.
class FloatBarView : public QWidget {
 public:
  FloatBarView(shell::AppState& app, QWidget* frame);

  // Shown or hidden as the model says.
  void Sync();

 private:
  shell::AppState& app_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_FLOAT_BAR_VIEW_H_
