#include "app/quit_on_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace lexora::app {
namespace {

int signal_pipe[2] = {-1, -1};
bool signalled = false;

void OnSignal(int) {
  char byte = 1;
  // Nothing else is safe here; a full pipe already holds a wake-up.
  [[maybe_unused]] ssize_t written = ::write(signal_pipe[1], &byte, 1);
}

}  // namespace

void CloseFrameOnSignals(QWidget* frame) {
  if (signal_pipe[0] < 0 && ::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;
  }
  auto* notifier =
      new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, frame);
  QObject::connect(notifier, &QSocketNotifier::activated, frame, [frame] {
    char bytes[16];
    while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
    }
    signalled = true;
    // A question open at that moment is answered as Escape answers it.
    while (QWidget* modal = QApplication::activeModalWidget()) {
      modal->close();
      QCoreApplication::processEvents();
      if (QApplication::activeModalWidget() == modal) break;
    }
    frame->close();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    sigaction(signal_number, &action, nullptr);
  }
}

bool SignalledToClose() { return signalled; }

}  // namespace lexora::app
