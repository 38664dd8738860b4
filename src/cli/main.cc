// lexora-cli: the system without windows. It starts up and shuts down as
// the desktop program does and runs command text, command files, searches
// and an interactive prompt in between; every message box becomes one line
// on standard output.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_help_print.h"
#include "cli/find_output.h"
#include "cli/interactive.h"
#include "cli/interrupt.h"
#include "cli/options.h"
#include "commands/command_file.h"
#include "commands/interpreter.h"
#include "platform/cairo/cairo_printers.h"
#include "platform/charset_1252.h"
#include "platform/environment.h"
#include "platform/headless/headless_ui.h"
#include "platform/headless/memory_clipboard.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_serial.h"
#include "platform/posix/posix_shell.h"
#include "platform/posix/system_clock.h"
#include "program/register_commands.h"
#include "program/startup.h"
#include "shell/app_state.h"
#include "shell/string_table.h"

namespace lexora::cli {
namespace {

// Where message lines go: standard output, except while a --find writes
// its records there.
std::FILE* message_stream = stdout;

void PrintLine(const std::string& line) {
  std::string utf8 = platform::Windows1252ToUtf8(line);
  std::fwrite(utf8.data(), 1, utf8.size(), message_stream);
  std::fputc('\n', message_stream);
  std::fflush(message_stream);
}

void PrintCommandTable() {
  shell::AppState app;
  program::RegisterAllCommands(app.interpreter.table);
  for (const commands::CommandRow& row : app.interpreter.table.rows()) {
    std::printf("%s\t%d\t0x%04x\n", row.name, row.menu, row.flags);
  }
}

bool RunAction(shell::AppState& app, const Options& options,
               const Action& action) {
  switch (action.kind) {
    case Action::Kind::kCommandText:
      return commands::RunCommandText(
          app, platform::Utf8ToWindows1252(action.value));
    case Action::Kind::kCommandFile:
      return commands::RunCommandFile(app, action.value);
    case Action::Kind::kFind: {
      // The records go to standard output, the messages beside them.
      message_stream = stderr;
      bool ok = FindAndPrint(app, action.value, options.find_output, stderr);
      message_stream = stdout;
      return ok;
    }
    case Action::Kind::kDescribe:
      return Describe(app, stdout, stderr);
  }
  return false;
}

int Run(const Options& options, const char* argv0) {
  platform::PosixFiles files;
  platform::SystemClock clock;
  platform::HeadlessUi ui;
  platform::MemoryClipboard clipboard;
  platform::PosixShell programs;
  platform::PosixSerial serial_ports;
  platform::CairoPdfPrinters printers;
  ui.set_sink(PrintLine);
  ui.set_keep_history(false);

  shell::AppState app;
  app.platform = {.ui = &ui,
                  .clock = &clock,
                  .files = &files,
                  .clipboard = &clipboard,
                  .shell = &programs,
                  .serial = &serial_ports};
  // Printing writes PDF files: the printer's port names the file.
  app.platform.printers = &printers;
  app.environment = platform::ProcessEnvironment(argv0);

  InstallInterruptHandler();
  // A reader that stops early (| head) makes the write fail, which ends
  // the export with its message, instead of killing the program with its
  // databases open.
  std::signal(SIGPIPE, SIG_IGN);
  ui.set_pump_callback([&app] {
    if (TakeInterrupt() && app.progress.dialog != nullptr) {
      app.progress.stop = true;
    }
  });

  if (!program::StartUp(app,
                        platform::Utf8ToWindows1252(options.command_line))) {
    return 1;
  }
  program::OpenCommandLineDatabase(app);
  bool ok = true;
  for (const Action& action : options.actions) {
    ok &= RunAction(app, options, action);
    commands::RunPostedCommands(app);
    if (app.quit_requested) break;
  }
  if (!app.quit_requested && WantsInteractive(options, isatty(0) != 0)) {
    ok &= RunInteractive(app, options.find_output);
  }
  program::ShutDown(app);
  // A failure shown as an error message fails the run even when the
  // command text went on.
  return ok && app.messages.errors_raised == 0 ? 0 : 1;
}

}  // namespace
}  // namespace lexora::cli

int main(int argc, char** argv) {
  using namespace lexora;
  std::vector<std::string> args(argv + 1, argv + argc);
  cli::Options options;
  std::string error;
  if (!cli::ParseOptions(args, &options, &error)) {
    std::fprintf(stderr, "lexora-cli: %s\n%s", error.c_str(), cli::kUsage);
    return 2;
  }
  if (options.help) {
    if (options.help_command.empty()) {
      std::fputs(cli::kUsage, stdout);
      return 0;
    }
    return cli::PrintCommandHelp(options.help_command, stdout, stderr) ? 0 : 2;
  }
  if (options.version) {
    std::printf("lexora-cli %s\n",
                std::string(shell::LoadString(501).value_or("")).c_str());
    return 0;
  }
  if (options.list_commands) {
    cli::PrintCommandTable();
    return 0;
  }
  return cli::Run(options, argv[0]);
}
