/*
 * Connects endpoints in one process through the name table of a shared LoopbackBus. Serve enters
 * an endpoint under its service names, and Request and Execute look a name up and call that
 * endpoint's handler directly, on the caller's stack. Because destruction also withdraws the
 * names, the bus must outlive its endpoints.
 */
#include "platform/headless/loopback_ipc.h"

namespace lexora::platform {

bool LoopbackIpc::Serve(const std::vector<std::string>& services,
                        IpcHandler* handler, std::string* error) {
  // All names are checked before anything changes, so a refusal leaves the earlier registration
  // working. Names this endpoint already holds are no conflict, which allows serving again with a
  // different list.
  for (const std::string& service : services) {
    auto found = bus_.servers_.find(service);
    if (found != bus_.servers_.end() && found->second != this) {
      *error = "the name " + service + " is served already";
      return false;
    }
  }
  StopServing();
  for (const std::string& service : services) bus_.servers_[service] = this;
  services_ = services;
  handler_ = handler;
  return true;
}

void LoopbackIpc::StopServing() {
  for (const std::string& service : services_) {
    auto found = bus_.servers_.find(service);
    // The owner is compared so that only entries pointing to this endpoint are erased.
    if (found != bus_.servers_.end() && found->second == this) {
      bus_.servers_.erase(found);
    }
  }
  services_.clear();
  handler_ = nullptr;
}

void LoopbackIpc::Advise(std::string_view topic, std::string_view item,
                         std::string_view value) {
  if (handler_ == nullptr) return;
  bus_.signals_.push_back(LoopbackBus::Signal{
      std::string(topic), std::string(item), std::string(value)});
}

LoopbackIpc* LoopbackIpc::Server(std::string_view service) const {
  auto found = bus_.servers_.find(service);
  if (found == bus_.servers_.end() || found->second->handler_ == nullptr) {
    return nullptr;
  }
  return found->second;
}

IpcAnswer LoopbackIpc::Request(std::string_view service, std::string_view topic,
                               std::string_view item, int timeout_ms) {
  // Noted on the calling endpoint, even when no server is found; nothing here actually waits for
  // that time.
  last_timeout_ms_ = timeout_ms;
  LoopbackIpc* server = Server(service);
  if (server == nullptr) return {IpcStatus::kNoServer, {}};
  if (server->silent_) return {IpcStatus::kTimeOut, {}};
  return server->handler_->Request(topic, item);
}

IpcStatus LoopbackIpc::Execute(std::string_view service, std::string_view topic,
                               std::string_view command, int timeout_ms) {
  last_timeout_ms_ = timeout_ms;
  LoopbackIpc* server = Server(service);
  if (server == nullptr) return IpcStatus::kNoServer;
  if (server->silent_) return IpcStatus::kTimeOut;
  return server->handler_->Execute(topic, command);
}

}  // namespace lexora::platform
