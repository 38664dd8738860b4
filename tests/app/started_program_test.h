#ifndef LEXORA_TESTS_APP_STARTED_PROGRAM_TEST_H_
#define LEXORA_TESTS_APP_STARTED_PROGRAM_TEST_H_

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <string>

#include "app/qt_font_metrics.h"
#include "commands/interpreter.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "shell/app_state.h"

namespace lexora::app {

// A program started in a scratch directory on the headless platform,
// measuring text with Qt's fonts as the desktop does; shut down at the end.
class StartedProgramTest : public ::testing::Test {
 protected:
  StartedProgramTest() {
    app_.platform = headless_.platform();
    app_.platform.font_metrics = &metrics_;
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")}};
    app_.environment.program_directory = dir_.path();
    EXPECT_TRUE(program::StartUp(app_, ""));
  }
  ~StartedProgramTest() override { program::ShutDown(app_); }

  // Runs command text, then the commands it posted.
  bool Run(const std::string& text) {
    bool ok = commands::RunCommandText(app_, text);
    commands::RunPostedCommands(app_);
    return ok;
  }
  // A key that types `text`, whatever keyboard it is on.
  static void TypeKey(QWidget* widget, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
  }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  QtFontMetrics metrics_;
  shell::AppState app_;
};

}  // namespace lexora::app

#endif  // LEXORA_TESTS_APP_STARTED_PROGRAM_TEST_H_
