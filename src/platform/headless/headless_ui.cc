/*
 * Answers boxes and dialogs at once with nobody present, and turns message boxes, standard boxes,
 * reports and unhandled dialogs into single lines of text. The free functions build those lines;
 * the HeadlessUi methods note the request, pass its line to Emit and return an answer taken from
 * the box itself, a queue of scripted inputs or a registered handler. Scripts and handlers
 * therefore have to be set before the operation that asks for them.
 */
#include "platform/headless/headless_ui.h"

#include <algorithm>
#include <cstdio>

namespace lexora::platform {

namespace {

// A CR LF pair counts as one break, as does a CR or LF alone, so a text with CR LF after its first
// line and a lone CR after its second gets two marks, not three.
void AppendOneLine(std::string_view text, std::string* out) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      *out += "\\n";
    } else if (c == '\n') {
      *out += "\\n";
    } else {
      *out += c;
    }
  }
}

// A button's text as it reads: "&Yes" is Yes, "&&" an ampersand.
std::string WithoutAccelerator(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skipping the mark and copying whatever follows it covers both cases; a mark at the very end
    // has nothing after it and is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

}  // namespace

std::string MessageBoxLine(unsigned message_id, std::string_view text) {
  // Room for any 32-bit number: ten digits, two brackets, a space and the terminator take 14
  // bytes. Shorter numbers are padded, so 7 gives "[007] ".
  char number[16];
  std::snprintf(number, sizeof(number), "[%03u] ", message_id);
  std::string line(number);
  AppendOneLine(text, &line);
  return line;
}

std::string MessageBoxLine(const MessageBoxModel& box, uint16_t answer) {
  std::string text;
  if (!box.place.empty()) text = box.place + ": ";
  text += box.text;
  if (box.buttons.size() > 1) {
    // Escape answers Cancel whether or not the box shows a Cancel button,
    // so an answer that is no button reads as Cancel.
    std::string_view taken = "Cancel";
    // The loop runs to the end, so if two buttons share the value the later one is named.
    for (const MessageBoxModel::Button& button : box.buttons) {
      if (button.value == answer) taken = button.text;
    }
    text += " -> ";
    text += WithoutAccelerator(taken);
  }
  return MessageBoxLine(box.message_id, text);
}

std::string CancelledDialogLine(const DialogModel& dialog) {
  std::string line = "[dialog] ";
  AppendOneLine(dialog.dialog_name(), &line);
  line +=
      ": cancelled (nobody here to fill it in; a command given its arguments "
      "opens none)";
  return line;
}

std::string StandardBoxLine(std::string_view caption, std::string_view text) {
  std::string line = "[MessageBox] ";
  AppendOneLine(caption, &line);
  line += ": ";
  AppendOneLine(text, &line);
  return line;
}

void HeadlessUi::Emit(std::string line) {
  // The sink comes first because the history then takes the string over by move.
  if (sink_) sink_(line);
  if (keep_history_) lines_.push_back(std::move(line));
}

uint16_t HeadlessUi::RunMessageBox(const MessageBoxModel& box) {
  if (keep_history_) message_boxes_.push_back(box);
  Emit(MessageBoxLine(box, box.unattended_answer));
  return box.unattended_answer;
}

int HeadlessUi::RunStandardBox(const std::string& text,
                               const std::string& caption, uint32_t style) {
  if (keep_history_)
    standard_boxes_.push_back(StandardBox{text, caption, style});
  Emit(StandardBoxLine(caption, text));
  return 1;
}

void HeadlessUi::Report(unsigned message_id, const std::string& text) {
  if (keep_history_) reports_.push_back(ReportLine{message_id, text});
  Emit(MessageBoxLine(message_id, text));
}

bool HeadlessUi::RunInputBox(InputBoxModel* box) {
  if (keep_history_) input_boxes_.push_back(*box);
  if (input_answers_.empty()) return false;
  // The answer leaves the queue before it is checked, so one that ends in Cancel is used up too
  // and the next box gets the next answer.
  std::optional<std::string> answer = std::move(input_answers_.front());
  input_answers_.pop_front();
  if (!answer.has_value()) return false;
  // A limit of zero or less means no limit; with 3, "abcde" becomes "abc".
  if (box->max_chars > 0 &&
      answer->size() > static_cast<size_t>(box->max_chars)) {
    answer->resize(static_cast<size_t>(box->max_chars));
  }
  // On every path that cancels, the box's text stays as the caller set it.
  if (box->require_text && answer->empty()) return false;
  box->text = std::move(*answer);
  return true;
}

void HeadlessUi::SetDialogHandler(int dialog_id, DialogHandler handler) {
  // An empty handler removes the entry, which puts RunDialog back to cancelling that dialog.
  if (handler) {
    dialog_handlers_[dialog_id] = std::move(handler);
  } else {
    dialog_handlers_.erase(dialog_id);
  }
}

bool HeadlessUi::RunDialog(DialogModel& dialog) {
  dialogs_run_.push_back(dialog.dialog_id());
  auto it = dialog_handlers_.find(dialog.dialog_id());
  if (it == dialog_handlers_.end()) {
    Emit(CancelledDialogLine(dialog));
    return false;
  }
  // A copy, so that a handler may replace itself while it runs.
  DialogHandler handler = it->second;
  return handler(dialog);
}

void HeadlessUi::OpenModeless(DialogModel& dialog) {
  // Only the address is kept, at most once per dialog, so a dialog must be closed here before it
  // is destroyed.
  if (!IsOpen(dialog)) open_modeless_.push_back(&dialog);
}

void HeadlessUi::CloseModeless(DialogModel& dialog) {
  open_modeless_.erase(
      std::remove(open_modeless_.begin(), open_modeless_.end(), &dialog),
      open_modeless_.end());
}

bool HeadlessUi::IsOpen(const DialogModel& dialog) const {
  return std::find(open_modeless_.begin(), open_modeless_.end(), &dialog) !=
         open_modeless_.end();
}

void HeadlessUi::PumpMessages() {
  ++pump_count_;
  // A nested call is still counted, but returns here before it reaches the callback.
  if (!pump_callback_ || in_pump_callback_) return;
  in_pump_callback_ = true;
  // Running a copy lets the callback replace pump_callback_ without destroying the function being
  // executed.
  std::function<void()> callback = pump_callback_;
  callback();
  in_pump_callback_ = false;
}

std::vector<unsigned> HeadlessUi::message_ids(size_t from) const {
  std::vector<unsigned> ids;
  // A start at or past the end gives an empty list. Boxes shown while history is off were not
  // stored and do not count towards the index.
  for (size_t i = from; i < message_boxes_.size(); ++i) {
    ids.push_back(message_boxes_[i].message_id);
  }
  return ids;
}

}  // namespace lexora::platform
