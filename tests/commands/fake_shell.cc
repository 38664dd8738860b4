// Stand-ins for shell functions whose own code is not yet on main; each
// records what it was asked so that the tests can look.

#include "fake_shell.h"

#include <cstdio>

#include "commands/interpreter.h"
#include "shell/app_state.h"
#include "shell/format.h"
#include "shell/input_box.h"
#include "shell/log.h"
#include "shell/menu_state.h"
#include "shell/messages.h"
#include "shell/pump.h"
#include "shell/string_table.h"
#include "shell/time_format.h"

namespace lexora::testing {

FakeShell& FakeShell::Get() {
  static FakeShell shell;
  return shell;
}

std::vector<unsigned> FakeShell::MessageIds() const {
  std::vector<unsigned> ids;
  for (const RecordedMessage& message : messages) ids.push_back(message.id);
  return ids;
}

uint16_t FakeUi::RunMessageBox(const platform::MessageBoxModel&) {
  return FakeShell::Get().answer;
}

int FakeUi::RunStandardBox(const std::string& text, const std::string& caption,
                           uint32_t style) {
  standard_boxes.push_back({text, caption, style});
  return 1;
}

bool FakeUi::RunInputBox(platform::InputBoxModel*) { return false; }

bool FakeUi::RunDialog(platform::DialogModel& dialog) {
  dialogs.push_back(dialog.dialog_id());
  if (inspect_dialog != nullptr) inspect_dialog(dialog);
  return false;
}

}  // namespace lexora::testing

namespace lexora::shell {

using testing::FakeShell;

uint16_t ShowMessage(AppState& app, WindowId, uint16_t, unsigned message_id,
                     FormatArgs args) {
  std::string text = FormatText(LoadString(message_id).value_or(""), args);
  bool shown = app.messages.quiet_level <= 0;
  FakeShell::Get().messages.push_back({message_id, text, shown});
  return shown ? FakeShell::Get().answer : app.messages.reply_value;
}

void LogEvent(AppState&, uint32_t, unsigned message_id, FormatArgs args) {
  FakeShell::Get().log.push_back(
      FormatText(LoadString(message_id).value_or(""), args));
}

bool InputBox(AppState& app, WindowId, unsigned title_id, unsigned prompt_id,
              const std::optional<std::string>&, int max_chars,
              unsigned flags) {
  FakeShell& shell = FakeShell::Get();
  shell.input_boxes.push_back({title_id, prompt_id, max_chars, flags});
  app.work_buffer = shell.input_answer.value_or("");
  return shell.input_answer.has_value();
}

uint32_t MenuState(AppState&) { return FakeShell::Get().menu_state; }

// As the shell's pump promises: input first, then the posted text.
void PumpMessages(AppState& app) {
  ++FakeShell::Get().pumps;
  if (app.platform.ui != nullptr) app.platform.ui->PumpMessages();
  commands::RunPostedCommands(app);
}

bool EscapePending(AppState&) { return false; }

std::string FormatTimeOfDay(const CountrySettings&,
                            const platform::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", time.hour, time.minute,
                time.second);
  return text;
}

std::string FormatShortDate(const CountrySettings&,
                            const platform::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%02d", time.month, time.day,
                time.year % 100);
  return text;
}

std::string FormatLongDate(const CountrySettings&,
                           const platform::LocalTime& time) {
  char text[48];
  std::snprintf(text, sizeof text, "Tuesday,December %02d,%04d", time.day,
                time.year);
  return text;
}

}  // namespace lexora::shell
