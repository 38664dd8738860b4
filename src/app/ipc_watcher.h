#ifndef LEXORA_APP_IPC_WATCHER_H_
#define LEXORA_APP_IPC_WATCHER_H_

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class FrameWindow;

// Answers other programs from the event loop: whenever the bus has
// something for this program, the conversations waiting are handled, and
// the command text they sent runs once no question is open.
class IpcWatcher : public QObject {
 public:
  IpcWatcher(shell::AppState& app, FrameWindow& frame);

 private:
  void Dispatch();

  shell::AppState& app_;
  FrameWindow& frame_;
  std::unique_ptr<QSocketNotifier> notifier_;
  // Conversations read along with an earlier one wake no notifier, and
  // text posted under an open question waits: both are taken up here.
  QTimer timer_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_IPC_WATCHER_H_
