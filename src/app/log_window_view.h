#ifndef LEXORA_APP_LOG_WINDOW_VIEW_H_
#define LEXORA_APP_LOG_WINDOW_VIEW_H_

#include <QPlainTextEdit>

#include "platform/model.h"

namespace lexora::shell {
class LogWindowModel;
}

namespace lexora::app {

// The log window: the log's text, the caret kept at its end.
class LogWindowView : public QPlainTextEdit, public platform::ModelObserver {
 public:
  // The Ui detaches the view from its model when it closes the window.
  explicit LogWindowView(shell::LogWindowModel& model);

  void ModelChanged() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  shell::LogWindowModel& model_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_LOG_WINDOW_VIEW_H_
