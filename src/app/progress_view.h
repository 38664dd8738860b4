#ifndef LEXORA_APP_PROGRESS_VIEW_H_
#define LEXORA_APP_PROGRESS_VIEW_H_

#include <QDialog>

#include "platform/model.h"

class QLabel;
class QPushButton;

namespace lexora::shell {
struct AppState;
class ProgressModel;
}  // namespace lexora::shell

namespace lexora::app {

// The progress dialog of a long operation: its text as the model last
// showed it, and Stop, which asks the model whether to stop.
class ProgressView : public QDialog, public platform::ModelObserver {
 public:
  ProgressView(shell::AppState& app, shell::ProgressModel& model,
               QWidget* parent);
  ~ProgressView() override;

  void ModelChanged() override;

 protected:
  void reject() override;  // Escape and the close box press Stop

 private:
  shell::AppState& app_;
  shell::ProgressModel& model_;
  QLabel* text_;
  QPushButton* stop_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_PROGRESS_VIEW_H_
