#include "commands/interpreter.h"

#include <algorithm>
#include <utility>

#include "commands/control_commands.h"
#include "commands/escapes.h"
#include "commands/record_values.h"
#include "commands/substitute_variable.h"
#include "commands/window_hooks.h"
#include "platform/clipboard.h"
#include "shell/app_state.h"
#include "shell/clipboard_text.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/pump.h"
#include "shell/text.h"

namespace lexora::commands {

namespace {

// A run of name characters longer than this is not a command name at all.
constexpr size_t kMaxNameRead = 31;

void ClearSlots(shell::AppState& app) {
  for (auto& slot : app.interpreter.slots) slot.reset();
}

// One less than max_line, so a max_line of 256 allows 255 characters; a max_line of 0 allows none.
size_t ArgumentLimit(const shell::AppState& app) {
  return app.settings.max_line > 0 ? app.settings.max_line - 1u : 0u;
}

void Cut(const shell::AppState& app, std::string* text) {
  if (text->size() > ArgumentLimit(app)) text->resize(ArgumentLimit(app));
}

// The values that stand in for an argument's written text.
std::string ReplaceArgument(shell::AppState& app, std::string argument) {
  std::string value;
  if (shell::EqualsNoCase(argument, "Clipboard") ||
      shell::EqualsNoCase(argument, "Clipboard$")) {
    value = shell::ClipboardText(app);
  } else if (shell::EqualsNoCase(argument, "Selection") ||
             shell::EqualsNoCase(argument, "Selection$")) {
    // With no current field the argument becomes empty text, yet its slot still counts as present.
    value = CurrentSelection(app).value_or("");
  } else if (argument.starts_with("{@")) {
    // An unknown variable name appends nothing, so the argument becomes empty rather than keeping
    // its written form.
    SubstituteVariable(app, argument, &value, ArgumentLimit(app), 0, 0);
  } else if (argument.starts_with("{")) {
    std::optional<std::string> field = FieldReferenceText(app, argument);
    // A reference that names no field stays as written, braces included.
    if (!field) return argument;
    value = std::move(*field);
  } else {
    return argument;
  }
  // Only replaced values are cut; an argument that stands for itself has already been returned at
  // full length.
  Cut(app, &value);
  return value;
}

// Reads one command sequence; knows where it is in the text. `text` begins
// at `offset` of the text that `lines` describes, when there are lines.
class SequenceReader {
 public:
  SequenceReader(shell::AppState& app, std::string_view text,
                 const SourceLines* lines, size_t offset)
      : app_(app), text_(text), lines_(lines), offset_(offset) {}

  bool Run();

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  // Reads without a bounds check, so callers test AtEnd first.
  char Peek() const { return text_[pos_]; }
  bool IsSeparator(char c) const {
    return c == ';' || c == app_.country.list_separator();
  }
  void SkipWhiteSpace() {
    while (!AtEnd() && shell::IsWhiteSpace(Peek())) ++pos_;
  }

  // Reads "(...)" after a name into the slots; false when ')' is missing.
  bool ReadArguments();
  std::string ReadUnquoted();
  void RunRow(const CommandRow& row);

  shell::AppState& app_;
  std::string_view text_;
  const SourceLines* lines_;
  size_t offset_;
  size_t pos_ = 0;
};

bool SequenceReader::Run() {
  for (;;) {
    while (!AtEnd() && !shell::IsNameChar(Peek())) ++pos_;
    if (AtEnd()) return true;
    size_t start = pos_;
    while (!AtEnd() && shell::IsNameChar(Peek())) ++pos_;
    std::string_view name = text_.substr(start, pos_ - start);
    if (lines_ != nullptr) {
      app_.messages.command_line = lines_->LineAt(offset_ + start);
    }

    const CommandRow* row = name.size() > kMaxNameRead
                                ? nullptr
                                : app_.interpreter.table.Find(name);
    if (row == nullptr) {
      shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgUnknownCommand,
                         {name.substr(0, kMaxNameRead)});
      return false;
    }

    ClearSlots(app_);
    SkipWhiteSpace();
    if (!AtEnd() && Peek() == '(') {
      ++pos_;
      if (!ReadArguments()) {
        ClearSlots(app_);
        shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                           shell::kMsgParenExpected);
        return false;
      }
    }

    if ((row->flags & app_.run_flags) != 0) {
      ClearSlots(app_);
      continue;
    }
    RunRow(*row);
    ClearSlots(app_);
    shell::PumpMessages(app_);
    // Whatever the pump let through posted meanwhile arrives during the run
    // and is dropped, whoever's pump it was.
    RunPostedCommands(app_);
  }
}

// Fills the slots from the left, so the first absent slot marks the end. In "(a,,b)" the middle
// argument is present but empty, while "(a,)" gives one argument, because ')' ends the loop before
// another is read. With all ten slots filled the loop stops, and anything but ')' after that makes
// the read fail.
bool SequenceReader::ReadArguments() {
  int count = 0;
  while (count < kArgumentSlots) {
    SkipWhiteSpace();
    if (AtEnd() || Peek() == ')') break;
    std::string argument;
    char close = ClosingQuote(Peek());
    if (close != '\0') {
      ++pos_;
      argument = ReadQuoted(text_, &pos_, close);
    } else {
      argument = ReadUnquoted();
    }
    app_.interpreter.slots[count++] =
        ReplaceArgument(app_, std::move(argument));
    // The separator is optional: after a quoted argument the next one may follow directly.
    if (!AtEnd() && IsSeparator(Peek())) ++pos_;
  }
  SkipWhiteSpace();
  if (AtEnd() || Peek() != ')') return false;
  ++pos_;
  return true;
}

// Stops before ')' or a separator and leaves it for ReadArguments. Inner blanks stay and trailing
// ones go, so "a b ," gives "a b".
std::string SequenceReader::ReadUnquoted() {
  size_t start = pos_;
  while (!AtEnd() && Peek() != ')' && !IsSeparator(Peek())) ++pos_;
  size_t end = pos_;
  while (end > start && shell::IsWhiteSpace(text_[end - 1])) --end;
  return std::string(text_.substr(start, end - start));
}

void RunCommandRow(shell::AppState& app, const CommandRow& row) {
  shell::LogEvent(app, shell::kLogCommands, shell::kLineCommand,
                  {std::string_view(row.name)});
  row.handler(app);
  // A command that changed what a calculated field reads shows its new
  // value at once, before the next command reads it.
  if (app.refresh_calculated_fields != nullptr &&
      app.active_database != nullptr) {
    app.refresh_calculated_fields(app, *app.active_database);
  }
  AdviseLastCommand(app, row);
  if (row.handler != &Repeat) app.interpreter.last_command = row.handler;
}

void SequenceReader::RunRow(const CommandRow& row) { RunCommandRow(app_, row); }

void Post(shell::AppState& app, shell::WindowId window, std::string text,
          bool posted_during_run) {
  app.interpreter.posted.push_back(
      PostedCommand{window, std::move(text), posted_during_run});
}

}  // namespace

bool RunCommandText(shell::AppState& app, std::string_view text,
                    const SourceLines* lines) {
  InterpreterState& interpreter = app.interpreter;
  if (interpreter.busy_count > 0) return false;
  ++interpreter.busy_count;

  // A handler may change whatever the caller's text lives in.
  const std::string sequence(text);
  std::string_view view = sequence;
  bool bracketed = false;
  while (!view.empty() &&
         (shell::IsWhiteSpace(view.front()) || view.front() == '[')) {
    bracketed = bracketed || view.front() == '[';
    view.remove_prefix(1);
  }
  while (!view.empty() &&
         (shell::IsWhiteSpace(view.back()) || view.back() == ']')) {
    view.remove_suffix(1);
  }
  if (bracketed) ++app.messages.quiet_level;

  const size_t offset = static_cast<size_t>(view.data() - sequence.data());
  bool ok = SequenceReader(app, view, lines, offset).Run();

  if (bracketed) --app.messages.quiet_level;
  --interpreter.busy_count;
  RefreshStatusBar(app);
  return ok;
}

bool RunMenuCommand(shell::AppState& app, int menu) {
  InterpreterState& interpreter = app.interpreter;
  if (interpreter.busy_count > 0) return false;
  ++interpreter.busy_count;
  const CommandRow* row = interpreter.table.FindByMenu(menu);
  if (row != nullptr && (row->flags & app.run_flags) == 0) {
    ClearSlots(app);
    RunCommandRow(app, *row);
    ClearSlots(app);
  }
  --interpreter.busy_count;
  RefreshStatusBar(app);
  // A command that its flags refuse still counts as found, so the result is true although nothing
  // ran.
  return row != nullptr;
}

void PostCommandText(shell::AppState& app, shell::WindowId window,
                     std::string text) {
  // Whether the text counts as posted during a run is settled now, not when the queue is read.
  Post(app, window, std::move(text), app.interpreter.busy_count > 0);
}

void PostCommandTextAfterRun(shell::AppState& app, shell::WindowId window,
                             std::string text) {
  Post(app, window, std::move(text), false);
}

void RunPostedCommands(shell::AppState& app) {
  InterpreterState& interpreter = app.interpreter;
  if (interpreter.busy_count > 0) {
    std::erase_if(interpreter.posted, [](const PostedCommand& posted) {
      return posted.posted_during_run;
    });
    return;
  }
  while (!interpreter.posted.empty() && interpreter.busy_count <= 0) {
    // Taken off the queue before it runs, because the run may add to the queue or erase from it.
    PostedCommand posted = std::move(interpreter.posted.front());
    interpreter.posted.pop_front();
    ActivateWindowForCommand(app, posted.window);
    RunCommandText(app, posted.text);
  }
}

// Counts up to the first absent slot; present but empty arguments are included.
int ArgumentCount(const shell::AppState& app) {
  int count = 0;
  while (count < kArgumentSlots && app.interpreter.slots[count]) ++count;
  return count;
}

bool ArgumentsMissing(const shell::AppState& app, int n) {
  return n > ArgumentCount(app);
}

const std::optional<std::string>& Argument(const shell::AppState& app, int i) {
  // Static so that the returned reference stays valid after the call. A reference to a real slot,
  // by contrast, changes as soon as the slots are cleared or refilled.
  static const std::optional<std::string> kAbsent;
  if (i < 1 || i > kArgumentSlots) return kAbsent;
  return app.interpreter.slots[i - 1];
}

NestedRun::NestedRun(shell::AppState& app)
    : app_(app),
      saved_slots_(std::move(app.interpreter.slots)),
      saved_busy_count_(app.interpreter.busy_count) {
  // Still needed after the move: a moved-from optional keeps its engaged state, so the old
  // arguments would count as present.
  ClearSlots(app_);
  // At the top level (a start-up file) the count is already 0; going below
  // it would let posted text and menu commands in during the run.
  if (app_.interpreter.busy_count > 0) --app_.interpreter.busy_count;
  ++app_.interpreter.nesting_depth;
}

NestedRun::~NestedRun() {
  --app_.interpreter.nesting_depth;
  // Puts back the saved value instead of adding one, since the constructor may not have lowered
  // the count.
  app_.interpreter.busy_count = saved_busy_count_;
  app_.interpreter.slots = std::move(saved_slots_);
}

bool NestedRun::Run(std::string_view text, const SourceLines* lines) {
  if (app_.interpreter.nesting_depth > kMaxNesting) return false;
  return RunCommandText(app_, text, lines);
}

bool RunNested(shell::AppState& app, std::string_view text) {
  return NestedRun(app).Run(text);
}

std::optional<std::string> FirstArgument(const shell::AppState& app) {
  const std::optional<std::string>& slot = Argument(app, 1);
  if (!slot) return std::nullopt;
  // Blank text is treated as no argument here, although ArgumentCount counts its slot.
  std::string_view text = shell::TrimWhiteSpace(*slot);
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

bool ShiftHeld(shell::AppState& app) {
  return app.platform.ui != nullptr && app.platform.ui->ShiftHeld();
}

}  // namespace lexora::commands
