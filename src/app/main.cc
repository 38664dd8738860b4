// lexora: the desktop program. It starts up as lexora-cli does, with the
// desktop's platform, shows the frame and runs the event loop; shutdown
// follows when the frame has closed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <memory>
#include <string>

#include "app/frame_window.h"
#include "app/ipc_watcher.h"
#include "app/qt_clipboard.h"
#include "app/qt_font_metrics.h"
#include "app/qt_media_backend.h"
#include "app/qt_printers.h"
#include "app/qt_ui.h"
#include "app/quit_on_signal.h"
#include "app/single_instance.h"
#include "app/splash_view.h"
#include "app/text.h"
#include "platform/dbus/sd_bus_ipc.h"
#include "platform/environment.h"
#include "platform/media_interpreter.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_serial.h"
#include "platform/posix/posix_shell.h"
#include "platform/posix/system_clock.h"
#include "program/first_run.h"
#include "program/startup.h"
#include "shell/app_state.h"
#include "shell/paths.h"
#include "shell/settings_file.h"
#include "shell/windows/splash.h"

namespace {

// The program's command line as one text: the arguments after the name,
// joined by spaces, as the switch group, home directory, database and
// search text are read from it.
std::string CommandLine(const QStringList& arguments) {
  QStringList rest = arguments.mid(1);
  return lexora::app::FromQt(rest.join(' '));
}

// A later start's command line, taken when no question is open here.
void TakeOver(lexora::shell::AppState& state, lexora::app::FrameWindow& frame,
              std::string directory, std::string line) {
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(200, &frame, [&state, &frame, directory, line] {
      TakeOver(state, frame, directory, line);
    });
    return;
  }
  lexora::program::TakeOverCommandLine(state, line, directory);
  frame.Sync();
  if (frame.isMinimized()) frame.showNormal();
  frame.raise();
  frame.activateWindow();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lexora;
  QApplication application(argc, argv);
  QApplication::setApplicationName("Lexora");
  QApplication::setOrganizationName("Lexora");

  platform::PosixFiles files;
  platform::SystemClock clock;
  platform::PosixShell programs;
  platform::PosixSerial serial_ports;
  app::QtClipboard clipboard;
  app::QtFontMetrics font_metrics;
  app::QtPrinters printers;
  platform::SdBusIpc ipc;
  app::QtMediaBackend media_player;
  platform::MediaInterpreter media(media_player);
  shell::AppState state;
  app::QtUi ui(state);
  state.platform = {.ui = &ui,
                    .clock = &clock,
                    .files = &files,
                    .clipboard = &clipboard,
                    .shell = &programs,
                    .font_metrics = &font_metrics,
                    .serial = &serial_ports,
                    .printers = &printers,
                    .ipc = &ipc,
                    .media = &media};
  // Other programs are answered on the session bus while there is one.
  state.dde.serve = automation::Serving::kWhenPossible;
  state.environment = platform::ProcessEnvironment(argv[0]);

  // One program for each settings directory: a later start hands its
  // command line to the first and ends.
  app::SingleInstance instance(app::SingleInstance::SocketPath(
      app::ToQt(shell::SettingsDirectory(state.environment))));
  if (instance.HandOver(QDir::currentPath(),
                        QApplication::arguments().mid(1).join(' '))) {
    return 0;
  }

  for (const std::string& directory : shell::ResourceDirectories(state)) {
    QString icon = app::ToQt(shell::JoinPath(directory, "lexora.svg"));
    if (QFile::exists(icon)) {
      QApplication::setWindowIcon(QIcon(icon));
      break;
    }
  }
  std::unique_ptr<app::FrameWindow> frame;
  auto make_frame = [&state, &ui, &frame] {
    frame = std::make_unique<app::FrameWindow>(state);
    ui.set_frame(frame.get());
    app::CloseFrameOnSignals(frame.get());
    frame->show();
    if (shell::SplashModel splash = shell::MakeSplash(state);
        splash.milliseconds > 0) {
      (new app::SplashView(splash, frame.get()))->show();
    }
    return true;
  };
  // A failed start-up has shown its message.
  if (!program::StartUp(state, CommandLine(QApplication::arguments()),
                        make_frame)) {
    return 1;
  }
  if (!state.dde.error.empty()) {
    qWarning("lexora: not serving other programs: %s", state.dde.error.c_str());
  }
  auto ipc_watcher = std::make_unique<app::IpcWatcher>(state, *frame);
  instance.Listen(
      [&state, &frame](const QString& directory, const QString& line) {
        TakeOver(state, *frame, app::FromQt(directory), app::FromQt(line));
      });
  // The database of the command line opens inside the event loop, so that
  // its questions, and a request to end, are handled as any other.
  QTimer::singleShot(0, frame.get(), [&state, &frame] {
    program::OpenCommandLineDatabase(state);
    // A newcomer's first run opens a sample to read and search.
    program::OpenFirstRunSample(state);
    frame->Sync();
  });
  int status = app::SignalledToClose() ? 0 : QApplication::exec();
  // The frame's restored place and size are the WindowPos setting.
  QRect normal = frame->normalGeometry();
  state.settings.window_pos = shell::MakeWindowPos(
      normal.x(), normal.y(), normal.width(), normal.height());
  // Shutdown runs no more conversations through the windows.
  ipc_watcher.reset();
  ui.set_frame(nullptr);
  frame.reset();
  program::ShutDown(state);
  return status;
}
