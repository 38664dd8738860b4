// Stand-ins for shell functions whose own code is not yet on main. They are
// weak: once the shell's own definitions are linked in, those are used.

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

}  // namespace lexora::testing

namespace lexora::shell {

using testing::FakeShell;

namespace {

std::string Text(unsigned id) {
  return std::string(LoadString(id).value_or(""));
}

}  // namespace

__attribute__((weak)) uint16_t ShowMessage(AppState& app, WindowId, uint16_t,
                                           unsigned message_id,
                                           FormatArgs args) {
  if (app.messages.quiet_level > 0) return app.messages.reply_value;
  platform::MessageBoxModel box;
  box.message_id = message_id;
  box.caption = app.program_title;
  box.text = FormatText(Text(message_id), args);
  box.unattended_answer = app.messages.reply_value;
  return app.platform.ui->RunMessageBox(box);
}

__attribute__((weak)) void LogEvent(AppState&, uint32_t, unsigned message_id,
                                    FormatArgs args) {
  FakeShell::Get().log.push_back(FormatText(Text(message_id), args));
}

__attribute__((weak)) bool InputBox(AppState& app, WindowId, unsigned title_id,
                                    unsigned prompt_id,
                                    const std::optional<std::string>& initial,
                                    int max_chars, unsigned flags) {
  platform::InputBoxModel box;
  box.caption = Text(title_id);
  box.prompt = Text(prompt_id);
  box.text = initial.value_or("");
  box.max_chars = max_chars;
  box.require_text = (flags & kInputRequireText) != 0;
  box.hide_text = (flags & kInputHideText) != 0;
  app.work_buffer.clear();
  if (!app.platform.ui->RunInputBox(&box)) return false;
  app.work_buffer = box.text.substr(0, 1023);
  return true;
}

__attribute__((weak)) uint32_t MenuState(AppState&) {
  return FakeShell::Get().menu_state;
}

// As the shell's pump promises: input first, then the posted text.
__attribute__((weak)) void PumpMessages(AppState& app) {
  if (app.platform.ui != nullptr) app.platform.ui->PumpMessages();
  commands::RunPostedCommands(app);
}

__attribute__((weak)) bool EscapePending(AppState& app) {
  return app.platform.ui != nullptr && app.platform.ui->EscapePending();
}

__attribute__((weak)) std::string FormatTimeOfDay(
    const CountrySettings&, const platform::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", time.hour, time.minute,
                time.second);
  return text;
}

__attribute__((weak)) std::string FormatShortDate(
    const CountrySettings&, const platform::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%02d", time.month, time.day,
                time.year % 100);
  return text;
}

__attribute__((weak)) std::string FormatLongDate(
    const CountrySettings&, const platform::LocalTime& time) {
  char text[48];
  std::snprintf(text, sizeof text, "long %04d-%02d-%02d", time.year, time.month,
                time.day);
  return text;
}

}  // namespace lexora::shell
