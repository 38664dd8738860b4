#ifndef LEXORA_APP_SPLASH_VIEW_H_
#define LEXORA_APP_SPLASH_VIEW_H_

#include <QWidget>

#include "shell/windows/splash.h"

namespace lexora::app {

// The splash over the frame, closed by its own timer.
class SplashView : public QWidget {
 public:
  SplashView(const shell::SplashModel& model, QWidget* frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;  // a click closes it

 private:
  shell::SplashModel model_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_SPLASH_VIEW_H_
