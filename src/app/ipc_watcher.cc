/*
 * Takes up waiting ipc conversations and runs the commands they post. The notifier and the timer
 * both end in Dispatch, which handles what is waiting, runs the posted commands unless a modal
 * window is open, and then brings the frame up to date.
 */
#include "app/ipc_watcher.h"

#include <QApplication>

#include "app/frame_window.h"
#include "commands/interpreter.h"
#include "platform/ipc.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

constexpr int kTimerMilliseconds = 250;
// Enough to keep up with any client, few enough that a flood of them
// cannot hold the windows up.
constexpr int kMaxConversationsAtOnce = 64;

}  // namespace

IpcWatcher::IpcWatcher(shell::AppState& app, FrameWindow& frame)
    : app_(app), frame_(frame) {
  int descriptor =
      app.platform.ipc != nullptr ? app.platform.ipc->Descriptor() : -1;
  // With no descriptor the timer alone drives Dispatch, four times a second.
  if (descriptor >= 0) {
    notifier_ = std::make_unique<QSocketNotifier>(descriptor,
                                                  QSocketNotifier::Read, this);
    connect(notifier_.get(), &QSocketNotifier::activated, this,
            &IpcWatcher::Dispatch);
  }
  connect(&timer_, &QTimer::timeout, this, &IpcWatcher::Dispatch);
  timer_.start(kTimerMilliseconds);
}

void IpcWatcher::Dispatch() {
  platform::Ipc* ipc = app_.platform.ipc;
  if (ipc == nullptr || app_.dde.handler == nullptr) return;
  bool handled = false;
  // The count is tested first, so a 65th conversation is not begun but left for a later call.
  for (int i = 0; i < kMaxConversationsAtOnce && ipc->DispatchOne(); ++i) {
    handled = true;
  }
  if (app_.interpreter.posted.empty() ||
      QApplication::activeModalWidget() != nullptr) {
    // An idle tick, with nothing handled, leaves the frame alone.
    if (handled) frame_.Sync();
    return;
  }
  commands::RunPostedCommands(app_);
  frame_.Sync();
  if (app_.quit_requested) frame_.close();
}

}  // namespace lexora::app
