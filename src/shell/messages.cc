/*
 * Turns message numbers into message boxes or one-line reports and keeps the count of failures.
 * ShowMessage hands over to ShowAndAnswer, which tests for quiet, loads the format, fills it in
 * and picks the kind of box; the failure is counted from the answer that comes back, whichever way
 * that call ended. ShowReport takes a path of its own and counts before it can return early. Both
 * read quiet_level and add to errors_raised in app.messages.
 */
#include "shell/messages.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_kinds.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"

namespace lexora::shell {
namespace {
// The ViewFlags bit that centres dialogs and boxes on the frame.
constexpr uint32_t kCentreDialogs = 0x80;

// The platform's own plain box: no owner, one OK button, the exclamation
// icon. It answers the reply value whatever is pressed, since its one
// button tells the caller nothing.
uint16_t ShowStandardBox(AppState& app, unsigned message_id, std::string text,
                         std::string place) {
  if (app.platform.ui == nullptr) return app.messages.reply_value;
  platform::MessageBoxModel box;
  box.message_id = message_id;
  box.place = std::move(place);
  box.caption = app.program_title;
  box.text = std::move(text);
  box.standard_box = true;
  platform::MessageBoxModel::Button ok;
  ok.value = kBtnOk;
  // The label comes from the string table too, so it needs a fallback of its own: this box is also
  // the one that tells of a message missing from that table.
  ok.text = std::string(LoadString(750).value_or("OK"));
  box.buttons.push_back(std::move(ok));
  box.escape_value = kBtnOk;
  box.unattended_answer = app.messages.reply_value;
  app.platform.ui->RunMessageBox(box);
  return app.messages.reply_value;
}

// "file:line" of the command running in a command file; empty outside.
std::string CommandPlace(const AppState& app) {
  const MessageState& messages = app.messages;
  if (messages.command_file.empty()) return std::string();
  return messages.command_file + ":" + std::to_string(messages.command_line);
}

// ShowMessage without the count of failures.
uint16_t ShowAndAnswer(AppState& app, WindowId owner, uint16_t buttons,
                       unsigned message_id, FormatArgs args) {
  // Read first: the log's writes below go through the same files.
  const int error_number =
      app.platform.files != nullptr ? app.platform.files->last_error() : 0;
  // Leaves before the string is looked up, so a number missing from the table raises no "not
  // found" box while quiet either.
  if (app.messages.quiet_level > 0) return app.messages.reply_value;

  std::optional<std::string_view> loaded = LoadString(message_id);
  if (!loaded) {
    return ShowStandardBox(app, message_id,
                           FormatText("Message %u not found", {message_id}),
                           CommandPlace(app));
  }
  // The cut falls on the format, before the arguments go in: a format of 300 characters loses its
  // last 44, while a long file name passed as an argument does not count towards the limit.
  std::string_view format = loaded->substr(0, kMaxMessageFormat);
  std::string text = FormatText(format, args);
  if (ReportsFileFailure(message_id)) {
    text = WithSystemReason(std::move(text), error_number);
  }
  if (owner == kNoWindow) {
    return ShowStandardBox(app, message_id, std::move(text), CommandPlace(app));
  }

  if (app.platform.ui == nullptr) return kNoAnswer;
  // The text is copied into the layout, not moved, because the log line below still needs it.
  platform::MessageBoxModel box = LayOutMessageBox(format, text, buttons);
  box.message_id = message_id;
  box.place = CommandPlace(app);
  box.caption = app.program_title;
  box.centred = (app.settings.view_flags & kCentreDialogs) != 0;
  box.unattended_answer = app.messages.reply_value;
  LogEvent(app, kLogMessages, kMsgText, {text});
  return app.platform.ui->RunMessageBox(box);
}

}  // namespace

std::string WithSystemReason(std::string text, int error_number) {
  if (error_number == 0) return text;
  // The stop is taken off here and put back after the reason: "Save failed." becomes "Save failed:
  // Permission denied." The test for empty comes first because back() needs a character to read.
  bool full_stop = !text.empty() && text.back() == '.';
  if (full_stop) text.pop_back();
  text += ": ";
  text += std::strerror(error_number);
  if (full_stop) text += '.';
  return text;
}

uint16_t ShowMessage(AppState& app, WindowId owner, uint16_t buttons,
                     unsigned message_id, FormatArgs args) {
  // The count has to wait for the box to close, because CountsAsError judges by the answer as well
  // as the number.
  uint16_t answer = ShowAndAnswer(app, owner, buttons, message_id, args);
  if (CountsAsError(message_id, answer)) ++app.messages.errors_raised;
  return answer;
}

void CountGivenUpRetry(AppState& app) { ++app.messages.errors_raised; }

void ShowReport(AppState& app, unsigned message_id, FormatArgs args) {
  // A report has no answer to judge by, so the number alone decides, and it does so ahead of the
  // quiet test.
  if (IsErrorMessage(message_id)) ++app.messages.errors_raised;
  if (app.messages.quiet_level > 0 || app.platform.ui == nullptr) return;
  std::optional<std::string_view> loaded = LoadString(message_id);
  if (!loaded) return;
  std::string text = FormatText(loaded->substr(0, kMaxMessageFormat), args);
  LogEvent(app, kLogMessages, kMsgText, {text});
  app.platform.ui->Report(message_id, text);
}

}  // namespace lexora::shell
