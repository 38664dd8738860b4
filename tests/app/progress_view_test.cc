#include "app/progress_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <fstream>
#include <memory>
#include <string>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/progress.h"

namespace lexora::app {
namespace {

// Answers every question with the reply value, as a run without a person
// does, but shows the progress dialog's view, whose Stop a test presses.
class ProgressShowingUi : public platform::HeadlessUi {
 public:
  explicit ProgressShowingUi(shell::AppState& app) : app_(app) {}

  void OpenModeless(platform::DialogModel& dialog) override {
    HeadlessUi::OpenModeless(dialog);
    if (dialog.dialog_id() != shell::ProgressModel::kDialogId) return;
    view = std::make_unique<ProgressView>(
        app_, static_cast<shell::ProgressModel&>(dialog), nullptr);
    view->show();
  }
  void CloseModeless(platform::DialogModel& dialog) override {
    HeadlessUi::CloseModeless(dialog);
    if (dialog.dialog_id() == shell::ProgressModel::kDialogId) view.reset();
  }
  void PumpMessages() override {
    ++pumps;
    // Some way into the import, the person presses Stop.
    if (pumps == 50 && view != nullptr) {
      view->findChild<QPushButton*>()->click();
    }
    QApplication::processEvents();
  }

  shell::AppState& app_;
  std::unique_ptr<ProgressView> view;
  int pumps = 0;
};

TEST(ProgressView, StopEndsAnImportAfterOneQuestion) {
  platform::TempDir dir;
  {
    std::ofstream source(dir.File("many.csv"));
    for (int i = 0; i < 3000; ++i) source << "record " << i << "\n";
  }
  platform::HeadlessPlatform headless;
  shell::AppState app;
  ProgressShowingUi ui(app);
  app.platform = headless.platform();
  app.platform.ui = &ui;
  app.environment.variables = {{"LEXORA_WINDIR", dir.File("")}};
  ASSERT_TRUE(program::StartUp(app, ""));
  app.messages.reply_value = shell::kBtnYes;  // "Do you want to stop?"
  ASSERT_TRUE(commands::RunCommandText(
      app, "FileNew(\"" + dir.File("notes.tex") + "\") Import(7, \"" +
               dir.File("many.csv") + "\", \"\", Default)"));
  EXPECT_EQ(ui.view, nullptr);  // closed with the import
  int asked = 0;
  for (unsigned id : ui.message_ids()) asked += id == 426;
  EXPECT_EQ(asked, 1);
  size_t imported = app.active_database->hit_list.count();
  EXPECT_GT(imported, 0u);
  EXPECT_LT(imported, 3000u);
  program::ShutDown(app);
}

}  // namespace
}  // namespace lexora::app
