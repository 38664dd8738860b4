#ifndef LEXORA_COMMANDS_INTERPRETER_H_
#define LEXORA_COMMANDS_INTERPRETER_H_

#include <optional>
#include <string>
#include <string_view>

#include "commands/interpreter_state.h"
#include "commands/source_lines.h"
#include "shell/messages.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// Runs a command sequence: Name(arguments) Name(arguments) ... . True when
// every command was found and run or skipped by its flags; false after an
// unknown command (719) or a missing ')' (704), which end the sequence, and
// false at once, doing nothing, while the interpreter is busy. A sequence
// written in square brackets runs one quiet level higher. When the text is
// a command file's, `lines` tells where its lines begin: the line of each
// command goes to the message state before the command runs.
bool RunCommandText(shell::AppState& app, std::string_view text,
                    const SourceLines* lines = nullptr);

// Runs the first command that carries menu number `menu`, without
// arguments; false when there is none or the interpreter is busy.
bool RunMenuCommand(shell::AppState& app, int menu);

// Hands command text over to run after the current event: buttons, bars,
// mouse buttons and other programs use this. Text posted while a sequence
// runs is dropped when it arrives during that run, that is when
// RunPostedCommands meets it while the interpreter is still busy; text
// posted while idle waits for its turn.
void PostCommandText(shell::AppState& app, shell::WindowId window,
                     std::string text);
// As PostCommandText, for a running command that hands text on to run after
// its own sequence has finished (UserCommand): it always waits its turn.
void PostCommandTextAfterRun(shell::AppState& app, shell::WindowId window,
                             std::string text);
// While busy, drops the text posted during the run; otherwise runs the
// waiting texts in the order they were posted, each in its window. The main
// loop calls it when idle, the interpreter after each command's pump.
void RunPostedCommands(shell::AppState& app);

// The number of leading arguments present (0 to 10).
int ArgumentCount(const shell::AppState& app);
// True when any of the first n argument slots is absent.
bool ArgumentsMissing(const shell::AppState& app, int n);
// Argument i, counting from 1; absent outside 1..10.
const std::optional<std::string>& Argument(const shell::AppState& app, int i);
// The first argument with white space trimmed; none when absent or blank.
std::optional<std::string> FirstArgument(const shell::AppState& app);
// Whether Shift is held: commands without arguments then take their other
// form. Never without a Ui.
bool ShiftHeld(shell::AppState& app);

// Runs command text from inside a command (command files, IfStatus): the
// argument slots are saved and emptied and the busy count lowered by one
// for the nested run, and both are put back at the end. Runs nested deeper
// than kMaxNesting are refused.
class NestedRun {
 public:
  static constexpr int kMaxNesting = 32;

  explicit NestedRun(shell::AppState& app);
  ~NestedRun();
  NestedRun(const NestedRun&) = delete;
  NestedRun& operator=(const NestedRun&) = delete;

  // RunCommandText inside the nested scope; may be called more than once.
  bool Run(std::string_view text, const SourceLines* lines = nullptr);

 private:
  shell::AppState& app_;
  ArgumentSlots saved_slots_;
  int16_t saved_busy_count_;
};

// NestedRun(app).Run(text).
bool RunNested(shell::AppState& app, std::string_view text);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_INTERPRETER_H_
