#include "commands_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "commands/control_commands.h"
#include "commands/help_commands.h"
#include "commands/interpreter.h"
#include "commands/media_command.h"
#include "records/record_reading.h"
#include "shell/log_window.h"
#include "shell/messages.h"
#include "shell/run_flags.h"
#include "shell/time_format.h"
#include "transfer/text_source.h"

namespace lexora::testing {

namespace {

using commands::Argument;
using commands::ArgumentCount;
using commands::CommandRow;
using commands::kCommandExclusive;
using commands::kNoMenu;

// Arguments count from 1, and the loop stays within ArgumentCount, so each one can be
// dereferenced. Widen("x y") is recorded as "Widen<x y>".
void Record(shell::AppState& app, const char* name) {
  std::string call = name;
  for (int i = 1; i <= ArgumentCount(app); ++i) {
    call += "<" + *Argument(app, i) + ">";
  }
  Calls().push_back(call);
}

void FindHandler(shell::AppState& app) { Record(app, "Find"); }

// Asks a question and records the answer.
void AskHandler(shell::AppState& app) {
  uint16_t answer =
      shell::ShowMessage(app, shell::kFrameWindow, shell::kYesNo, 455);
  Calls().push_back("Ask=" + std::to_string(answer));
}

// Without an argument nothing is posted, but the call is still recorded.
void PostHandler(shell::AppState& app) {
  if (Argument(app, 1)) {
    commands::PostCommandText(app, shell::kNoWindow, *Argument(app, 1));
  }
  Record(app, "Post");
}

// Runs nested text, then records its own arguments as it finds them.
void OuterHandler(shell::AppState& app) {
  // The nested run comes first on purpose: if it did not put the caller's arguments back, the
  // record made after it would show that.
  commands::RunNested(app, "Probe()");
  Record(app, "Outer");
}

// Records the interpreter's state from inside a running command, which a test cannot see once Run
// has returned.
void ProbeHandler(shell::AppState& app) {
  Calls().push_back("Probe:args=" + std::to_string(ArgumentCount(app)) +
                    ",busy=" + std::to_string(app.interpreter.busy_count) +
                    ",quiet=" + std::to_string(app.messages.quiet_level));
}

// Find and SearchFind share menu 1201 and one handler, so both are recorded as "Find". A name
// added here must differ from those of the control commands in more than case, or Seal stops the
// program.
const CommandRow kTestRows[] = {
    {"Ask", kNoMenu, 0, &AskHandler},
    {"FileReindex", 1007, kCommandExclusive,
     [](shell::AppState& app) { Record(app, "FileReindex"); }},
    {"Find", 1201, 0, &FindHandler},
    {"FindAll", kNoMenu, 0,
     [](shell::AppState& app) { Record(app, "FindAll"); }},
    {"Insert", 1900, 0, [](shell::AppState& app) { Record(app, "Insert"); }},
    {"Mark", 1505, 0, [](shell::AppState& app) { Record(app, "Mark"); }},
    {"Next", 1301, 0, [](shell::AppState& app) { Record(app, "Next"); }},
    {"Outer", kNoMenu, 0, &OuterHandler},
    {"Post", kNoMenu, 0, &PostHandler},
    {"Probe", kNoMenu, 0, &ProbeHandler},
    {"SearchFind", 1201, 0, &FindHandler},
    {"Widen", 1202, 0, [](shell::AppState& app) { Record(app, "Widen"); }},
};

}  // namespace

void RegisterTestCommands(commands::CommandTable& table) {
  commands::RegisterControlCommands(table);
  commands::RegisterHelpCommands(table);
  commands::RegisterMediaCommand(table);
  table.Add(kTestRows);
  table.Seal();
}

// The list is static because a handler is a plain function that receives nothing but the
// application state.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

std::string CallText() {
  std::string text;
  for (const std::string& call : Calls()) {
    if (!text.empty()) text += ' ';
    text += call;
  }
  return text;
}

CommandsTest::CommandsTest() {
  Calls().clear();
  app.platform = headless.platform();
  headless.settable_clock.SetLocalTime({2026, 12, 22, 3, 4, 5, 0});
  app.phase = shell::Phase::kRunning;
  // Commands are logged to the window.
  app.run_flags = shell::kRunLogWindow;
  app.log.window = std::make_unique<shell::LogWindowModel>();
  RegisterTestCommands(app.interpreter.table);
  // Field references and the record's values reach the records subsystem
  // through the hooks that start-up installs.
  records::InstallRecordReading(app);
  transfer::InstallTextSource(app);

  start_directory_ = headless.files.CurrentDirectory();
  std::string pattern =
      (std::filesystem::temp_directory_path() / "lexora-commands-XXXXXX")
          .string();
  if (mkdtemp(pattern.data()) != nullptr) directory = pattern;
}

CommandsTest::~CommandsTest() {
  // Leaves the temporary directory before removing it, as a test may have ended inside it. The
  // error code form of remove_all reports failure without throwing from the destructor.
  headless.files.SetCurrentDirectory(start_directory_);
  std::error_code ignored;
  if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
}

// Splits at CR LF: "a\r\nb" gives two lines, and a break at the very end adds no empty line after
// it. A line that does not start with `time` is kept whole.
std::vector<std::string> LogWindowLines(const shell::AppState& app,
                                        const std::string& time) {
  std::vector<std::string> lines;
  std::string_view text = app.log.window->text();
  while (!text.empty()) {
    size_t end = text.find("\r\n");
    std::string_view line = text.substr(0, end);
    if (line.starts_with(time)) line.remove_prefix(time.size());
    lines.emplace_back(line);
    if (end == text.npos) break;
    text.remove_prefix(end + 2);
  }
  return lines;
}

// The prefix is made from the present clock time, which matches earlier lines only while the clock
// has not been moved.
std::vector<std::string> CommandsTest::LoggedLines() {
  return LogWindowLines(
      app,
      shell::FormatTimeOfDay(app.country, headless.settable_clock.Now()) + " ");
}

std::vector<unsigned> CommandsTest::MessageIds() const {
  return ui.message_ids();
}

bool CommandsTest::Run(const std::string& text) {
  return commands::RunCommandText(app, text);
}

std::string CommandsTest::WriteFile(const std::string& name,
                                    const std::string& contents) {
  std::string path = directory + "/" + name;
  // The stream is a temporary, so the file is closed and complete before its path is returned.
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

}  // namespace lexora::testing
