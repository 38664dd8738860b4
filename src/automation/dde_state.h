#ifndef LEXORA_AUTOMATION_DDE_STATE_H_
#define LEXORA_AUTOMATION_DDE_STATE_H_

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/ipc.h"

namespace lexora::automation {

// Whether a run serves other programs: lexora-cli when asked to, where
// failing to serve ends start-up; the desktop program whenever it can,
// since a desktop without a session bus still has its windows to offer.
enum class Serving { kNo, kWhenPossible, kRequired };

// What the server keeps from start-up to shutdown.
struct DdeState {
  Serving serve = Serving::kNo;
  // Why serving could not start, for the program to tell.
  std::string error;
  // The server's side of the conversations while it serves; none otherwise.
  std::unique_ptr<platform::IpcHandler> handler;
  // The latest value of each advise item by topic and item name, as sent.
  std::map<std::pair<std::string, std::string>, std::string> advised;
};

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_DDE_STATE_H_
